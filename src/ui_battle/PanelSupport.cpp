/*
 * Gives the panels of a war their shared steps: pausing while shown, placing markers over the
 * world, paying in time gems and asking for adverts.
 */
#include "ui_battle/PanelSupport.h"

#include "data/player/PlayerData.h"
#include "data/services/ValuePriceService.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "stage/GameStageDAO.h"
#include "stage/GameStageMgr.h"
#include "weapons/skills/SkillInfo.h"

namespace starwake {

void WarDialog::Show(bool isShow) {
    showAsDialog(*this, isShow);
}

void showAsDialog(const Component& panel, bool shown) {
    showCanvas(panel, shown);
    broadcast({shown ? Evts::MsgStr_Game_Pause : Evts::MsgStr_Game_GoOn});
}

std::vector<SkillInfoPtr> playerSkillsOf(const RvmMsg& msg) {
    std::vector<SkillInfoPtr> skills;
    // The list is captured by reference, so the callback must have done its work before this
    // function returns.
    SkillInfo::OnSkillGetedMsg(msg, [&](const SkillInfoPtr& skill) {
        if (skill && skill->isPlayer) skills.push_back(skill);
    });
    return skills;
}

Vec3 screenPointOver(const Camera& camera, const Node& target) {
    constexpr Vec3 offScreen{-10000, -10000, 0};
    const Vec3 point = camera.worldToScreen(target.position());
    // z is the depth in front of the camera. Without the test, a point behind it could be
    // projected, mirrored, onto the screen.
    return point.z > 0 ? Vec3(point.x, point.y, 0) : offScreen;
}

int timeGemPrice() {
    return ValuePriceService::Instance->GetValueByItemID(ItemID::TimeD);
}

bool payTimeGemPrice() {
    PlayerData& player = *PlayerData::curr;
    // At a price of 5, a player with 4 gems keeps them and one with 5 ends at 0.
    if (player.GetItemCount(ItemID::TimeD) < timeGemPrice()) return false;
    player.AddItem(ItemID::TimeD, -timeGemPrice());
    player.Save();
    return true;
}

void requestAdvert(const Component& owner, std::string reason, std::function<void()> reward) {
    const auto rewardIfPresent = [node = Handle(&owner.node()), reward = std::move(reward)] {
        // The handle can still be set while its node is marked for removal, hence the second test.
        if (node && !node->isDoomed()) reward();
    };
    broadcastGlobal({.name = Evts::Show_R_AD_Start, .dataStr = std::move(reason), .action = rewardIfPresent});
}

bool isWarDecided() {
    const Handle<GameStageMgr> stages = GameStageMgr::curr;
    // No manager or no stage counts as undecided.
    return stages && stages->currStage && stages->currStage->isDecided();
}

}  // namespace starwake
