/*
 * Builds the text of a dialog from a load notice and shows it with one OK button. A notice passes
 * through `textOf`, which picks and joins the localised paragraphs; the text overload of `Open`
 * then spawns the dialog and hands over the callback. `OnBtn_Ok` ends its life and passes control
 * back through that callback.
 */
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

namespace {

/// The parts as a list, a line each, ready for a text's "{0}".
std::string listOf(const std::vector<std::string>& parts) {
    // Each part adds its own leading line break, and one more closes the list: parts A and B give
    // "\n· A\n· B\n".
    std::string list;
    for (const std::string& part : parts) list += "\n· " + localText(part);
    return list + "\n";
}

/// The spoils granted late, a line each: "Gold +2,835".
std::string spoilsListOf(const std::vector<std::pair<int, int>>& spoils) {
    std::string list;
    for (const auto& [item, count] : spoils) {
        // Only Diamond is told apart; any other id is listed under the gold name.
        const char* name =
            item == static_cast<int>(ItemID::Diamond) ? "KEY_Item_Diamond_Name" : "KEY_Item_Gold_Name";
        list += "\n· " + localText("Save_SpoilsItem", localText(name), count);
    }
    return list;
}

}  // namespace

// A new game outranks a copy that took over, and either one hides the lists of parts. Otherwise
// both lists can appear, with a blank line between them. Spoils follow whichever text came before,
// and a notice with nothing set gives an empty string.
std::string UICtrl_DamagedSave::textOf(const PlayerData::LoadNotice& notice) {
    std::string text;
    if (notice.startedOver) {
        text = localText("Save_StartOver");
    } else if (notice.copyTookOver) {
        text = localText("Save_CloudCopyUsed");
    } else {
        if (!notice.copyLacks.empty()) text = localText("Save_CloudCopyKeptOut", listOf(notice.copyLacks));
        if (!notice.parts.empty())
            text += (text.empty() ? "" : "\n\n") + localText("Save_Repaired", listOf(notice.parts));
    }
    if (!notice.spoilsGranted.empty())
        text += (text.empty() ? "" : "\n\n") +
                localText("Save_SpoilsGranted", spoilsListOf(notice.spoilsGranted));
    return text;
}

void UICtrl_DamagedSave::OnBtn_Ok() {
    node().destroy();
    // The callback is moved out of the member before it runs, so a second tap finds null and
    // cannot call it again.
    if (const std::function<void()> closed = std::exchange(onClosed, nullptr)) closed();
}

}  // namespace starwake
