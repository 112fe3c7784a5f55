/*
 * Fills a fresh GameConfig from the resources, builds MainCfg from its texts, then walks the
 * ships, the slot lottery, the refits and the handbook rows. The lottery's ids come from
 * LotterySystem itself, so what is compared with the skill tables is what a draw can give. A wrong
 * number or id is logged and the walk goes on, while a picture or clip is tested just by loading
 * it.
 */
#include "data/config/GameConfig.h"
#include "data/config/MainCfg.h"
#include "engine/render/Video.h"
#include "engine/ui/Sprite.h"
#include "ui_menu/fleet/LotterySystem.h"
#include "ui_menu/fleet/SlotWidgets.h"
#include "ui_menu/handbook/UICtrl_SkillHandBook.h"
#include "ui_menu/refit/UICtrl_Gz.h"
#include "weapons/skills/InStageSkillDomain.h"

// The content check of what the fleet, refit and handbook pages load by name. A missing picture or clip logs
// a warning, which fails the check.
namespace starwake {
namespace {

constexpr int highestSlotLevel = 4;  // the picker has five cards

void checkLottery(const SkillItemPool& lottery, const GameConfig& texts) {
    const auto tooHigh = [](int level) { return level > highestSlotLevel; };
    // A level is a weight's position counted from 1, so five weights mean a level 5 and fail here,
    // even if the fifth is zero. The plan holds levels themselves.
    if (tooHigh(static_cast<int>(lottery.qz.size())) || std::ranges::any_of(lottery.godPlan, tooHigh)) {
        logError("Cfg/Game.json: skillItem can draw a level above {0}", highestSlotLevel);
    }
    // With no positive weight the running sum in DrawItemLv stays at zero, and no level can come
    // out.
    if (std::ranges::none_of(lottery.qz, [](int weight) { return weight > 0; }))
        logError("Cfg/Game.json: skillItem needs a positive weight for some level");
    // A slot shows the badge of its level, which the weights or the plan of first draws give.
    int reachable = static_cast<int>(lottery.qz.size());
    // Three weights and a plan that contains 4 make 4 reachable. The loop below stops at
    // highestSlotLevel, since anything higher was reported above.
    for (const int level : lottery.godPlan) reachable = std::max(reachable, level);
    for (int level = 1; level <= std::min(reachable, highestSlotLevel); ++level) {
        if (!Assets::findTemplate(slotBadgePath(level)))
            logError("there is no template {0} for the badge of slot level {1}", slotBadgePath(level), level);
    }
    for (const std::string& table :
         {texts.SkillProperties_Mssion_Player, texts.SkillProperties_Survive_Player,
          texts.SkillProperties_Battle_Player}) {
        const InStageSkillDomain skills(table, texts.SkillClass, nullptr, Force::ForcePlayer);
        // The empty list stands for a ship that owns nothing, which yields the whole pool. Each
        // mode has its own table, and an id must be in all three.
        for (const std::string& id : LotterySystem(lottery).GetPoolIds({})) {
            if (!skills.IsMy(id))
                logError("Cfg/Game.json: skillItem can draw {0}, which a player's skill table lacks", id);
        }
    }
}

void checkRefits(const std::vector<GzVo>& parts) {
    for (const GzVo& part : parts) {
        if (part.items.size() != 2)
            logError("Cfg/Gz.json: the refit of {0} needs two variants", part.skillId);
        Assets::load<Sprite>(part.skillResIcon);
        for (const GzItemVo& variant : part.items) {
            Assets::load<Sprite>(variant.GzItemIcon);
            Assets::load<VideoClip>(variant.videoPath);
        }
    }
}

void checkFleetPages() {
    // The texts must be loaded before MainCfg::Load parses them, and the reference below stays
    // good only while curr is not replaced.
    GameConfig::curr = std::make_shared<GameConfig>();
    GameConfigMgr({}, "", "", GameConfig::curr).LoadByRes("Cfg/{0}", [](GameConfigBase&) {});
    const GameConfig& texts = *GameConfig::curr;
    const MainCfg& config = MainCfg::Load(texts.Game, texts.GameMission, texts.GameMissionBYCfg,
                                          texts.GameSurvive, texts.GameBattle, texts.SkillClass);

    for (const ShipInfo& ship : config.ship) Assets::load<VideoClip>("Video/Ships/" + ship.face);
    checkLottery(config.skillItem, texts);
    checkRefits(fromJson<std::vector<GzVo>>(texts.Gz));
    for (const SkillMainUIInfo& row : UICtrl_SkillHandBook::Csv2List(texts.uiSkillInfo)) {
        Assets::load<Sprite>("T/ItemIcon/" + row.IconResName);
        config.GetSkillClassName(row.classId);  // throws for an unknown class
    }
}

const ContentCheck fleetPages("fleet pages", checkFleetPages);

}  // namespace
}  // namespace starwake
