#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"

namespace starwake {

class GunShipCtrl;
class ZdCtrl;

/// The kinds of buff. A hit message carries one of these, or `none`.
namespace BuffId {
inline constexpr int none = 0;
inline constexpr int BJ = 1;  // critical hit
inline constexpr int HK = 2;  // weapon blackout
inline constexpr int SB = 3;  // dodge
inline constexpr int XR = 4;  // weakness
inline constexpr int JS = 5;  // changed top speed
inline constexpr int SH = 6;  // damage over time
}  // namespace BuffId

/// A timed effect on one unit. Times are seconds of the battle clock.
class IBuff {
public:
    Handle<GunShipCtrl> ship;
    const int id;
    int tiggerActionLv = 0;  // repeated adds after which `OnTiggerAction` runs; 0 for never
    int currActionLv = 0;    // repeated adds so far
    float ttl = 0;
    float et = 0;  // when it ends
    float lastUpdateTime = 0;

    explicit IBuff(int buffId) : id(buffId) {}
    virtual ~IBuff() = default;

    virtual void OnAddBuff(GunShipCtrl& unit) {}
    virtual void OnRemoveBuff() {}
    virtual void OnUpdatePerSecond(float now) {}
    virtual void OnUpdate() {}
    virtual void OnTiggerAction() {}
    /// Answers true when this buff decides the hit's damage and buff id.
    virtual bool OnHited(int& damage, int& buffId, const ZdCtrl& bullet) { return false; }
};

using BuffPtr = std::shared_ptr<IBuff>;

/// A unit's buffs, one of each kind. They lie in slots: a new buff takes the slot freed last, else one at the
/// end, and the first slot whose buff decides a hit wins.
class BuffList {
public:
    /// A kind that is already there keeps its parameters and only starts its duration again. A new one is
    /// announced by `MsgStr_BuffGet`: `dataObj_0` the `BuffPtr`, `dataObj_1` the unit.
    void AddBuff(BuffPtr buff, float ttl, float now, GunShipCtrl& unit);
    bool RemoveBuff(int id);
    void RemoveAllBuff();
    bool HasBuff(int id) const { return slotOf(id) >= 0; }
    void UpdateBuff(float now);
    /// Sets the damage and buff id of a bullet's hit, and answers whether a buff decided them.
    bool OnHit(int& damage, int& buffId, const ZdCtrl& bullet);

private:
    /// -1 when there is no such buff.
    int slotOf(int id) const;

    std::vector<BuffPtr> slots_;
    std::vector<int> freeSlots_;
};

}  // namespace starwake
