#pragma once

#include "ui_battle/hud/UICtrl_Stage.h"

namespace starwake {

class PointSlider;
class TextTemplate;

/// The head-up display of survival: that of a mission with the clock, the records, the wave's time and
/// level-ups, and the power gauge. It also keeps the run's total time and the best time in the player's data.
class UICtrl_SurviveStage : public UICtrl_Stage {
public:
    Handle<Text> txt_TimePass;
    Handle<TextTemplate> txt_TimePassByBoss;
    Handle<Text> txt_TimePassMax;
    Handle<Text> txt_dps;
    Handle<Text> txt_oneShutKill;
    Handle<TextTemplate> txt_level;  // the wave's number
    Handle<AniSlider> slider_power;
    Handle<Slider> slider_waveTtl;
    Handle<PointSlider> ps_skillPoint;  // the level-ups of this wave
    float TimeByBoss = 0;               // seconds won from bosses

    static void describe(Schema<UICtrl_SurviveStage>& s);
    /// Minutes and seconds: "01:15", "100:00".
    static std::string ToTimeFormat(float seconds);

    void Init() override;
    void OnEvt(RvmMsg& msg) override;
    /// An endless war has no wave bar.
    Routine ShowWavesCountPanel() override { co_await nextFrame(); }

    void update() override;
    void fixedUpdate() override;

private:
    void UpdateTimePass();
    void UpdateDpsAndKill() const;
};

}  // namespace starwake
