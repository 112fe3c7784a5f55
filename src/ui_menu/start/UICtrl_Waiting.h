#pragma once

#include "framework/ui/UIIniter.h"

namespace starwake {

/// Covers the screen, and pauses the war and the sound, while the game waits for the host to answer a login,
/// an advert or a purchase. It closes on the answer, on a tap after a few seconds, or on a time-out. It
/// lives in the boot scene; a state that detaches the panels calls `Init` on it again.
class UICtrl_Waiting : public UIIniter {
public:
    // Real seconds
    float duration = 25;
    float iOSDuration = 360;
    float canCloseTime = 5;

    static void describe(Schema<UICtrl_Waiting>& s);

    void Init() override;
    void OnEvt(RvmMsg& msg) override;
    void Show(bool isShow) override;
    bool IsShow() const;
    void OnClick();

    void start() override;

private:
    void listen();
    void open(Evts cause);
    void close(Evts cause);
    Routine Timeouter(float seconds);

    float et = 0;  // the real time from which a tap closes it
    RoutineId timeOut_;
};

}  // namespace starwake
