#pragma once

#include <filesystem>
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

void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

/// Sets up the assets, the display's size, the device's answers, the settings store and the host. Throws an
/// error of one line for an option that cannot be met.
void prepareEngine(const LaunchOptions& options);
/// Loads the boot scene.
void startGame();
/// Lets the game save, and closes the settings store.
void endGame();

}  // namespace starwake
