#pragma once

#include <functional>

#include "data/player/PlayerData.h"
#include "engine/Core.h"

namespace starwake {

class Text;

/// Tells the player, once, after the login, what became of a save that could not be read as it was: which
/// parts were reset, that a new game begins, that the cloud copy took its place, or which parts of this
/// save's progress kept a cloud copy played longer out. The login goes on when the player closes it. The menu
/// uses it too, for an unfinished war that could not be resumed.
class UICtrl_DamagedSave : public Component {
public:
    Handle<Text> message;
    std::function<void()> onClosed;

    static void describe(Schema<UICtrl_DamagedSave>& s);

    /// Opens the dialog over whatever is shown, in the current language.
    static Handle<UICtrl_DamagedSave> Open(const PlayerData::LoadNotice& notice,
                                           std::function<void()> onClosed);
    static Handle<UICtrl_DamagedSave> Open(const std::string& text, std::function<void()> onClosed = {});
    static std::string textOf(const PlayerData::LoadNotice& notice);

private:
    void OnBtn_Ok();
};

}  // namespace starwake
