#pragma once

#include "data/config/GameConfig.h"
#include "data/services/ShipInfoServices.h"
#include "driver/T_FsmMgr.h"

namespace starwake {

/// Goes from the main menu into a battle without the lobby, which allows only two lengths and takes its ships
/// from the player's stock.
inline void sendBattleStart(int seconds, int reserve, const std::vector<std::string>& bigShips) {
    const BattleShipService catalogue(GameConfig::curr->BattleInfo);
    std::vector<BattleShipWeaponInfo> chosen;
    for (const std::string& name : bigShips) {
        const BattleShipWeaponInfo* ship = catalogue.GetShipInfo(name);
        if (!ship) fail("there is no big ship {0}", name);
        chosen.push_back(*ship);
    }
    const EvtParamPtr params = T_FsmMgr::instance->GetCurrStatusParam();
    params->erase("uiLoading");
    params->Put("stageType", StageType::Battle);
    params->Put("stageId", "battle-1");
    params->Put("selectedShips", chosen);
    params->Put("seconds", seconds);
    params->Put("mShipCount", reserve);
    T_FsmMgr::instance->SendEvt({FsmEvt::BattleStart, params});
}

}  // namespace starwake
