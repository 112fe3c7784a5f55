#pragma once

#include "framework/ui/UIIniter.h"

namespace starwake {

class Slider;

/// The loading screen: one tip, and a bar that follows the task loader once the screen's owner has put it
/// on the global topic.
class UICtrl_Loading : public UIIniter {
public:
    int idx = 0;  // of the tip shown
    std::vector<Handle<Node>> texts;
    Handle<Slider> slider;

    static void describe(Schema<UICtrl_Loading>& s);

    void OnEvt(RvmMsg& msg) override;
    /// A new player gets the tips in order, one for each war; later they come at random.
    void Show(bool isShow) override;
    void showProgress(int done, int total);
    void HideTexts();
    void ShowTextById(int i);
};

}  // namespace starwake
