/*
 * Sorts the stages into the mission tab by status: the current one goes to the large card with a
 * start video, the finished ones to the list. SetSurData fills the survival card separately, from
 * records in the save. Taps on either kind of card reach the callbacks given here.
 */
#include "ui_menu/missions/UICtrl_StartMission.h"

#include "data/player/PlayerData.h"
#include "engine/render/Video.h"
#include "stage/GameStageDAO.h"

namespace starwake {

std::string UICtrl_StartMission::startVideoPath(int number) {
    return formatText("Video/StartWar{0}", number);
}

void UICtrl_StartMission::describe(Schema<UICtrl_StartMission>& s) {
    s.base<UIList>();
    s.field("currStage", &UICtrl_StartMission::currStage);
    s.field("currSurviveStage", &UICtrl_StartMission::currSurviveStage);
    s.field("finishPanel", &UICtrl_StartMission::finishPanel);
    s.field("adPanel", &UICtrl_StartMission::adPanel);
    s.field("mVideoPlayer", &UICtrl_StartMission::mVideoPlayer);
}
REGISTER_COMPONENT(UICtrl_StartMission);

void UICtrl_StartMission::SetData(const std::vector<StagePtr>& stages, StageClick click) {
    const int currentNumber = PlayerData::curr->currStageNo;
    adPanel->setActive(currentNumber < 2);

    std::vector<StagePtr> finished;
    for (const StagePtr& stage : stages) {
        if (stage->stageStatus == StageStatus::Finished) finished.push_back(stage);
        if (stage->stageStatus != StageStatus::Curr) continue;
        currStage->SetData(stage);
        // Copied, not moved, because the list below needs the same callback.
        currStage->mEvtOnClickItem = click;
        // The upper bound is exclusive: range(1, 4) yields 1 to 3, the same numbers that the
        // content check loads.
        mVideoPlayer->clip = Assets::load<VideoClip>(startVideoPath(Random::range(1, startVideoCount + 1)));
        mVideoPlayer->play();
    }
    std::ranges::sort(finished, std::greater(), [](const StagePtr& stage) { return stage->stageNo; });
    UIList::SetData(finished, std::move(click));

    // Relies on stages being numbered from 1 without gaps. With 20 stages, number 20 is still to
    // play, and 21 brings up the finish panel.
    const bool missionLeft = std::ssize(stages) >= currentNumber;
    currStage->node().setActive(missionLeft);
    finishPanel->setActive(!missionLeft);
}

void UICtrl_StartMission::SetSurData(std::function<void()> click) {
    const PlayerData& player = *PlayerData::curr;
    // Fractions are dropped, so a best time of 61.9 seconds is shown as 61.
    currSurviveStage->SetData(truncateToInt(player.Sur_TimePassMax), truncateToInt(player.Sur_DpsMax));
    currSurviveStage->mEvtOnClickItem = std::move(click);
}

}  // namespace starwake
