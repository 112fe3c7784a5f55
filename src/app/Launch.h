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

/// Another copy of the game plays on the data folder. `what` is the line for the terminal; `forPlayer` says
/// the same in the device's language.
struct FolderInUse : std::runtime_error {
    FolderInUse(const std::string& line, std::string forPlayer)
        : std::runtime_error(line), forPlayer(std::move(forPlayer)) {}
    std::string forPlayer;
};

void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

/// Sets up the assets, the display's size, the device's answers, the settings store and the host, and takes
/// the data folder for this process. Throws an error of one line for an option that cannot be met, and
/// `FolderInUse` when another copy holds the folder.
void prepareEngine(const LaunchOptions& options);
/// Loads the boot scene.
void startGame();
/// Lets the game save, and closes the settings store. A write that is still owed is tried for a few seconds
/// more; if it still fails, a line goes to the standard error and the answer says so to the player, in the
/// device's language. Empty when everything is written.
std::string endGame();

}  // namespace starwake
