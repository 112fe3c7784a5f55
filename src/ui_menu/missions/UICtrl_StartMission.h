#pragma once

#include "ui_menu/missions/StageCards.h"

namespace starwake {

class VideoPlayer;

/// The mission tab: the current mission as a large card, the finished ones as a list with the latest
/// first, and the survival card.
class UICtrl_StartMission : public UIList<StagePtr, UICtrl_StageItem> {
public:
    Handle<UICtrl_StageItem> currStage;
    Handle<UICtrl_SurviveStageItem> currSurviveStage;
    Handle<Node> finishPanel;  // shown when no mission is left
    Handle<Node> adPanel;      // shown until the first mission is won
    Handle<VideoPlayer> mVideoPlayer;

    static constexpr int startVideoCount = 3;  // one of them, at random, plays before a mission
    static std::string startVideoPath(int number);

    static void describe(Schema<UICtrl_StartMission>& s);
    void SetData(const std::vector<StagePtr>& stages, StageClick click) override;
    void SetSurData(std::function<void()> click);
};

}  // namespace starwake
