#pragma once

#include <string_view>

namespace starwake::playtest {

/// Closes whatever pop-ups cover the main menu, then taps the tab.
void openTab(std::string_view tab);
/// Waits until the loading screen has given way to the war.
void awaitWar();

}  // namespace starwake::playtest
