#pragma once

#include <array>
#include <map>

#include "combat/registry/UnitColl.h"
#include "combat/units/GunShipCtrl.h"
#include "engine/scene/MoveJob.h"
#include "framework/events/EventBus.h"

namespace starwake {

using ShipList = std::vector<Handle<GunShipCtrl>>;

/// One value for each side.
template <class T>
class ForceTable : public Object {
public:
    T& operator[](Force force) { return values_.at(static_cast<std::size_t>(force)); }
    const T& operator[](Force force) const { return values_.at(static_cast<std::size_t>(force)); }

private:
    std::array<T, 4> values_;
};

/// `MsgStr_UnitRegiterMgrFixedUpdate` carries a handle to the registry's table in `dataObj`.
using LiveShipTable = ForceTable<UnitColl<GunShipCtrl>>;

/// The units of one war: who is registered, who is alive, and which unit a node is. It also drives the
/// escorts' movers and ticks the buffs. The live sets follow the reset and death messages, so they lag by up
/// to a frame: test `IsDead` where it matters.
class UnitRegiterMgr : public Component, public IEvtHandle {
public:
    static inline Handle<UnitRegiterMgr> instance;
    static constexpr int maxUnit = 1000;  // slots of the batched move

    /// Off, it stops the buffs, `OnFixedUpdateEvt` and the fixed-step message.
    bool buffEnable = true;
    LiveShipTable LiveShip;
    ForceTable<std::map<ShipType, UnitColl<GunShipCtrl>>> LiveShipByShipType;
    /// Live units of the computer, the player, the third side and no side, as of the last fixed step.
    int liveShipCount1 = 0, liveShipCount2 = 0, liveShipCount3 = 0, liveShipCount4 = 0;
    std::function<void()> OnFixedUpdateEvt;

    static void describe(Schema<UnitRegiterMgr>& s);
    static Handle<UnitRegiterMgr> GetInstance() { return instance; }
    /// The unit of that node in the current war, or none.
    static Handle<GunShipCtrl> unitOf(Handle<Node> object);
    static void UpdateBuff(const ShipList& units);

    void Init();
    /// Registers a unit once. Only its reset message makes it live.
    void RegShip(Handle<GunShipCtrl> unit);
    void OnShipReset(Handle<GunShipCtrl> unit);
    void OnShipDead(Handle<GunShipCtrl> unit);

    Handle<GunShipCtrl> Try2GetByObj(Handle<Node> object) const;
    const ShipList& GetAllRegShip() const { return gunShips.GetList(); }
    /// The registry's own list. It changes only when the bus delivers, so its ships may be killed in a walk.
    const ShipList& GetLiveShips(Force force) const { return LiveShip[force].GetList(); }
    int GetLiveShipsCount(Force force, ShipType type) const;
    bool isLive(Handle<GunShipCtrl> unit) const;
    /// The list is overwritten by the next call.
    const ShipList& GetDeadShips(Force force, const std::vector<ShipType>& types);
    Handle<GunShipCtrl> GetFirstLiveShip(Force force, const std::vector<ShipType>& types) const;
    bool HaveLiveShips(Force force, const std::vector<ShipType>& types) const;
    bool HaveLiveShipsByWeapon(Force force, const std::string& strategyId) const;
    /// The side's units, dead ones too, that list a component of exactly that class in their `idxList`.
    template <class T>
    const ShipList& GetByComponentIdx(Force force) const {
        return indexedBy(force, classInfoOf<T>().name);
    }
    /// The hit points of the registered units within `distance` of `contact`, apart from those of `source`.
    std::vector<Handle<Killable>> findNeed(Handle<Node> source, Vec3 contact, float distance) const;
    /// Registers the units that these nodes carry.
    void SetObjs(const std::vector<Handle<Node>>& objects);

    Handle<GunShipCtrl> TryGetRanLiveShip(Force force) const;
    Handle<GunShipCtrl> TryGetRanLiveShipByType(Force force, ShipType type) const;
    /// Goes round the types from a random one, and draws from the first that has a live unit.
    Handle<GunShipCtrl> TryGetRanLiveShipByType(Force force, const std::vector<ShipType>& types) const;
    /// Draws from the first type that has a live unit.
    Handle<GunShipCtrl> TryGetRanLiveShipByTypeSort(Force force, const std::vector<ShipType>& order) const;

    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return node().activeInTree(); }

    void update() override;
    void fixedUpdate() override;

private:
    const ShipList& indexedBy(Force force, const std::string& className) const;
    const ShipList& liveOfType(Force force, ShipType type) const;
    /// The unit's slot in the batched move: the one it holds, else the lowest free one, else -1.
    int Add2JobList(Handle<GunShipCtrl> unit);
    void RemoveJobsItem(int slot);
    void MoveFunc(int slot, Vec3 direction, float speed);
    void moveJobEscorts();
    void moveOtherEscorts();

    UnitColl<GunShipCtrl> gunShips;
    ForceTable<std::map<std::string, UnitColl<GunShipCtrl>>> UnitIdxByComponent;
    ShipList deads;
    ShipList listUseJob_;  // by slot; both lists grow to the highest slot ever used
    std::vector<MoveSlot> moveSlots_;
    UnitColl<ShipMover_Slave> listNotUseJobs;
};

}  // namespace starwake
