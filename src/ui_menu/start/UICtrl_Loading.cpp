/*
 * Shows one tip at a time and moves a bar as the loader reports finished tasks. `Show` hides the
 * tips before it picks one, while `OnEvt` feeds the bar through `showProgress`.
 */
#include "ui_menu/start/UICtrl_Loading.h"

#include "data/player/PlayerData.h"
#include "engine/ui/Controls.h"
#include "framework/util/Utils.h"

namespace starwake {

void UICtrl_Loading::describe(Schema<UICtrl_Loading>& s) {
    s.base<UIIniter>();
    s.field("texts", &UICtrl_Loading::texts);
    s.field("slider", &UICtrl_Loading::slider);
}

REGISTER_COMPONENT(UICtrl_Loading);

void UICtrl_Loading::OnEvt(RvmMsg& msg) {
    // `intP1` carries the tasks done and `intP2` their total.
    if (msg.name == Evts::MsgStr_UI_LoaderTaskDone) showProgress(msg.intP1, msg.intP2);
}

void UICtrl_Loading::showProgress(int done, int total) {
    slider->setMaxValue(static_cast<float>(total));
    slider->setValue(static_cast<float>(done));
}

void UICtrl_Loading::Show(bool isShow) {
    UIIniter::Show(isShow);
    HideTexts();
    if (PlayerData::curr) {
        const int tips = static_cast<int>(texts.size());
        const int wars = PlayerData::curr->warCount;
        // With 5 tips, a war count of 3 shows index 3, and a count of 5 or more draws at random.
        idx = wars < tips ? wars : Random::range(0, tips);
        return ShowTextById(idx);
    }
    ShowTextById(0);
    slider->setValue(0);
    if (isShow) broadcastGlobal({Evts::MsgStr_LoadingShow});
}

void UICtrl_Loading::HideTexts() {
    Utils::SetActive(texts, false);
}

void UICtrl_Loading::ShowTextById(int i) {
    // An index outside the list shows no tip, which also covers an empty list.
    if (i >= 0 && i < std::ssize(texts)) texts[i]->setActive(true);
}

}  // namespace starwake
