#pragma once

#include <cstdint>

#include "data/services/ShipInfoServices.h"
#include "engine/system/OrderedMap.h"

namespace starwake {

/// A daily gift of mother-ships or big ships.
struct TributeVo {
    std::string Id;
    std::string Name;
    int lv = 0;  // 1 to 4
    starwake::ItemID ItemID = starwake::ItemID::NO;
    int ItemCount = 0;

    static void describe(Schema<TributeVo>& s);
};

/// Draws the day's tributes for the battle lobby, keeps them in a store of their own and pays them out.
class TributeSerivce {
public:
    void LoadShipInfoCfg(std::string_view cfg);

    /// Replaces the held tributes with `count` new ones and stores them.
    const std::vector<TributeVo>& ReflushRanTribute(int count);
    const std::vector<TributeVo>& GetTributes() const { return mTributeHad; }
    void LoadTributes();
    /// Stores the held tributes as today's draw, which the player's record remembers too.
    void SaveTributes() const;
    /// Whether today's tributes were drawn, also where a clock put back and forward again comes back to a
    /// day that was drawn already.
    bool IsReflushTributeToday() const;
    /// The name under which the player's record remembers the days that were drawn.
    static constexpr std::string_view drawnDaysName = "TributeDraw";
    /// Grants a held tribute, up to what the player may hold, and removes it. Throws for another id.
    void OpenTribute(std::string id);
    /// Seconds to the next local midnight.
    std::int64_t GetNextReflushTime() const;

    int GetMShipCount() const;
    /// The player's big ships of all kinds; `bCountDetail`, when given, gets the count of each.
    int GetBShipCount(OrderedMap<ItemID, int>* bCountDetail = nullptr) const;

private:
    std::vector<TributeVo> mTributeHad;
    BattleShipService mShipWeaponInfo;
};

}  // namespace starwake
