#pragma once

#include <functional>

// Asking "what if" of a running game.
namespace starwake::playtest {

/// Runs `trial` in a copy of the process, so that this game goes on undisturbed. Answers false, with the
/// reason on stderr, when the copy failed or crashed. The copy shares the data folder, which the game reads
/// only when it starts.
bool passesInCopy(const std::function<void()>& trial);
/// The same, but the trial answers the copy's exit status; a failure gives 1, and a crash -1.
int exitOfCopy(const std::function<int()>& trial);

/// Presses its way from any screen to the main menu's tabs, and throws when it does not get there.
void findWayOut();

}  // namespace starwake::playtest
