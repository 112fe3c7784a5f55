#pragma once

#include <cstdint>
#include <memory>

#include "engine/system/OrderedMap.h"
#include "framework/Enums.h"

namespace starwake {

struct RvmMsg;

/// The statistics of one war. The state that owns it passes on every message that it gets.
class AnalysisMgr {
public:
    using ByShipType = OrderedMap<ShipType, std::int64_t>;

    /// That of the latest war.
    static inline std::shared_ptr<AnalysisMgr> curr;

    std::int64_t killCount = 0;
    ByShipType killType;
    std::int64_t damage2Emeny = 0;
    ByShipType damageType2Emeny;  // by the type of the ship that was hit
    std::int64_t damage2Player = 0;
    ByShipType damageType2Player;         // by the type of the attacker
    OrderedMap<int, int> killOnShotBang;  // by the id of the main-gun shot
    int maxDps = 0;

    /// Makes empty statistics, which become `curr`.
    static std::shared_ptr<AnalysisMgr> startWar() { return curr = std::make_shared<AnalysisMgr>(); }

    void OnEvt(const RvmMsg& msg);

    std::int64_t GetKillCount() const { return killCount; }
    std::int64_t GetKillByShipType(ShipType type) const { return killType.valueOr(type); }
    std::int64_t GetDamage2E(ShipType type) const { return damageType2Emeny.valueOr(type); }
    std::int64_t GetDamage2P(ShipType type) const { return damageType2Player.valueOr(type); }
    int GetTopKillOnShot() const;
    /// The best damage per second that any call has seen.
    int GetTopDps(float warSeconds);
    void Clear();

private:
    void countDeath(const RvmMsg& msg);
    void countHit(const RvmMsg& msg);
};

}  // namespace starwake
