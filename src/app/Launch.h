#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/system/Application.h"

namespace CLI {
class App;
}

// How a run begins and ends, for the game and for the playtest tool alike.
namespace starwake {

struct LaunchOptions {
    std::string dataFolder;  // empty: under $XDG_DATA_HOME
    std::string assetsFolder;
    std::string language;  // empty: from the locale
    std::string size = "1280x720";
    bool fullscreen = false;
    std::string platform = "android";
    std::string hostFile;
};

/// The game cannot start, for a reason that the player must be told: another copy plays on the data folder,
/// or the settings store cannot be read or written. `what` is the line for the terminal; `forPlayer` says
/// the same in the device's language.
struct StartRefused : std::runtime_error {
    StartRefused(const std::string& line, std::string forPlayer)
        : std::runtime_error(line), forPlayer(std::move(forPlayer)) {}
    std::string forPlayer;
};

void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

/// Sets up the assets, the display's size, the device's answers, the settings store and the host, and takes
/// the data folder for this process. Throws an error of one line for an option that cannot be met, and
/// `StartRefused` when another copy holds the folder or the settings store cannot be used.
void prepareEngine(const LaunchOptions& options);
/// What the player is to be told once the game is open, in the device's language: that a damaged settings
/// store was kept aside and a fresh one made. Empty when there is nothing to tell.
std::string startNotice();
/// Loads the boot scene.
void startGame();
/// Lets the game save, and closes the settings store. A write that is still owed is tried for a few seconds
/// more; once it is done, the orders granted while it was owed are consumed at the host. If it still fails, a
/// line goes to the standard error and the answer says so to the player, in the device's language, and
/// whether the progress saved before is kept. Empty when everything is written.
std::string endGame();

}  // namespace starwake
