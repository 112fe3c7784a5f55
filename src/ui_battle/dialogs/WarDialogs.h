#pragma once

#include "ui_battle/PanelSupport.h"

// The small dialogs of the control panel, which opens them and gives them their callbacks.
namespace starwake {

class Button;
class UICtrl_ResBuyBtn;

/// The values of `PlayerData::ctrlMode`.
namespace ControlMode {
inline constexpr int automatic = 0;
inline constexpr int stick = 1;
}  // namespace ControlMode

/// Go on or leave, with the switches for music and HDR. Neither of the two buttons hides it.
class UICtrl_PauseDig : public WarDialog {
public:
    using EvtOnExit = std::function<void()>;
    using EvtOnGoOn = std::function<void()>;

    EvtOnExit mEvtOnExit;
    EvtOnGoOn mEvtOnGoOn;
    Handle<Button> btnClickSound;
    Handle<Button> btnClickHDR;

    static void describe(Schema<UICtrl_PauseDig>& s);

    void Show(bool isShow) override;
    void ReflushButtion();

    void btnClickSoundOnOff();
    void btnClickHDROnOff();
    void OnExitBtn() { mEvtOnExit(); }
    void OnGoOnBtn() { mEvtOnGoOn(); }
};

/// The choice between automatic fire and stick control.
class UICtrl_CtrlSelectDig : public WarDialog {
public:
    static void describe(Schema<UICtrl_CtrlSelectDig>& s);

    /// Also marks the mode in use, once the player has chosen one.
    void Show(bool isShow) override;
    void OnClick_Auto() { SetMode(ControlMode::automatic); }
    void OnClick_YaoGan() { SetMode(ControlMode::stick); }
    void SetMode(int mode);
};

/// The offer of the magnet, for an advert or for time gems.
class UICtrl_MagnetDig : public WarDialog {
public:
    using EvtOnOK = std::function<void()>;

    Handle<UICtrl_ResBuyBtn> ResIconBtn;
    EvtOnOK mEvtOnOK;
    EvtOnOK mEvtOnOK_TimeD;
    std::function<void()> mEvtOnCannel;

    static void describe(Schema<UICtrl_MagnetDig>& s);

    void Show(bool isShow) override;
    /// Sets the price, where the host offers purchases.
    void SetData(ItemID item, int count);

    void OnOK() { closeWith(mEvtOnOK); }
    void OnOKTimeD() { closeWith(mEvtOnOK_TimeD); }
    void OnCannel() { closeWith(mEvtOnCannel); }

private:
    void closeWith(const std::function<void()>& choice);
};

}  // namespace starwake
