#pragma once

#include "data/ItemVo.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

class AniNumber;
class AniSlider;
class Button;
class Slider;
class Text;

/// The three gifts for progress: for kills, for missions won and for adverts watched. Their buttons are their
/// only gate, so a claim shuts its button until the next refresh.
class UICtrl_Gift : public UIIniter {
public:
    Handle<AniNumber> totleKillCount;
    Handle<AniSlider> sliderKill;
    Handle<Button> killGet;
    Handle<Text> kill_g, kill_d;

    Handle<Text> missionNo;
    Handle<Slider> sliderMission;
    Handle<Button> missionGet;
    Handle<Text> mission_g, mission_d;  // time gems, not gold, and diamonds

    Handle<Text> AdCount;
    Handle<Slider> AdCountSlider;
    Handle<Button> AdGiftGet;
    Handle<Text> AdGift_g, AdGift_d;

    static void describe(Schema<UICtrl_Gift>& s);

    // Whether each gift can be claimed.
    static bool isKillGiftDue();
    static bool isMissionGiftDue();
    static bool isAdvertGiftDue();

    void Show(bool isShow) override;
    void OnEvt(RvmMsg& msg) override;
    /// Takes effect in the panel's next frame.
    void Reflush();

    void OnBtn_KillGift();
    void OnBtn_MissionGift();
    void OnBtn_AdGift();
    // A tap on a shut claim button says what the gift still waits for.
    void ExplainKillGift();
    void ExplainMissionGift();
    void ExplainAdvertGift();

private:
    /// Called once the progress is spent, so that one save holds both that and the goods.
    void GetItem(Button& claimed, const std::vector<ItemVo>& lines);

    void showKillGift();
    void showMissionGift();
    void showAdvertGift();
};

}  // namespace starwake
