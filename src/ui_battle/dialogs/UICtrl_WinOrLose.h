#pragma once

#include "engine/ui/Ui.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

class TextTemplate;
class UICtrl_ResBuyBtn;

/// Frames a mission: the start panel with name and objective, the win panel, and the lose panel with its
/// offers of a revive. It never pauses the war, and leaves ending it to the state.
class UICtrl_WinOrLose : public UIIniter {
public:
    using DELE_OnBtnWinExit = std::function<void()>;

    Handle<Node> win;
    Handle<Node> lose;
    Handle<Button> btnLose;       // revives for an advert
    Handle<Button> btnLoseTimeD;  // revives for time gems; optional, like its slider
    Handle<TextTemplate> rebornTipes;
    Handle<TextTemplate> objectiveText;  // optional
    Handle<Text> StageName;
    float countDownTime = 3;  // seconds that the start panel stays
    Handle<Node> panelStart;
    Handle<UICtrl_ResBuyBtn> ResBuyBtn;
    Handle<Slider> mCountDownSlider;
    Handle<Slider> mCountDownSliderTimeD;
    DELE_OnBtnWinExit OnBtnWinExitEvt;

    static void describe(Schema<UICtrl_WinOrLose>& s);

    void Show(bool isShow) override;

    /// Without `desc` the objective is the number of waves.
    virtual void SetOnStart(int waveCount, const std::string& stageName, const std::string& desc,
                            std::function<void()> onStartPanelHide);
    /// Closes the start panel early, without its callback.
    void OnBtnStartClose();

    void SetWin();
    void OnBtnWinExit();

    void SetLose(bool reborn);
    virtual void StartLosePanelCD(float len, int hadRebornCount, int totleRebornCount);
    void OnBtnRevive();
    void OnBtnReviveByTimD();

    void Try2DisableLocalText();
    /// Whether the win or the lose panel is on screen: the war is decided, or waits for a revive.
    bool showsOutcome() const;

    void update() override;

protected:
    void showStartPanel(std::string name, std::function<void()> onHide);
    void setObjective(const std::string& desc);

private:
    void showCountdown(float seconds);
    void dismiss();

    // Neither wait is a routine: the control panel above is deactivated while a picker is open.
    CallId startPanelEnd_;
    std::optional<float> countdownEnd_;  // war time
};

/// The same for survival, whose lose panel shows the time survived and its rank instead of a revive.
class UICtrl_StartWinLost_Survive : public UICtrl_WinOrLose {
public:
    Handle<TextTemplate> txt_Rank;
    Handle<Image> img_Rank;

    static void describe(Schema<UICtrl_StartWinLost_Survive>& s);

    void SetOnStart(int waveCount, const std::string& stageName, const std::string& desc,
                    std::function<void()> onStartPanelHide) override;
    void StartLosePanelCD(float len, int hadRebornCount, int totleRebornCount) override;
};

}  // namespace starwake
