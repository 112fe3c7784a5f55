#include "ui_menu/start/UICtrl_DamagedSave.h"

#include "engine/ui/Text.h"
#include "framework/localisation/LocalizationManager.h"

namespace starwake {

void UICtrl_DamagedSave::describe(Schema<UICtrl_DamagedSave>& s) {
    s.field("message", &UICtrl_DamagedSave::message);
    s.method("OnBtn_Ok", &UICtrl_DamagedSave::OnBtn_Ok);
}

REGISTER_COMPONENT(UICtrl_DamagedSave);

Handle<UICtrl_DamagedSave> UICtrl_DamagedSave::Open(const PlayerData::LoadNotice& notice,
                                                    std::function<void()> onClosed) {
    return Open(textOf(notice), std::move(onClosed));
}

Handle<UICtrl_DamagedSave> UICtrl_DamagedSave::Open(const std::string& text, std::function<void()> onClosed) {
    const Handle<UICtrl_DamagedSave> dialog = spawn(named<"UI/UI_DamagedSave">())->get<UICtrl_DamagedSave>();
    dialog->message->setText(text);
    dialog->onClosed = std::move(onClosed);
    return dialog;
}

std::string UICtrl_DamagedSave::textOf(const PlayerData::LoadNotice& notice) {
    if (notice.startedOver) return localText("Save_StartOver");
    if (notice.copyTookOver) return localText("Save_CloudCopyUsed");
    std::string parts;
    for (const std::string& part : notice.parts) parts += "\n· " + localText(part);
    return localText("Save_Repaired", parts + "\n");
}

void UICtrl_DamagedSave::OnBtn_Ok() {
    node().destroy();
    if (const std::function<void()> closed = std::exchange(onClosed, nullptr)) closed();
}

}  // namespace starwake
