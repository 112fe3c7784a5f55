#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/system/Application.h"

namespace CLI {
class App;
class ParseError;
}  // namespace CLI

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

/// The exit status of a command line that is refused.
constexpr int badOptionStatus = 2;

/// An option whose value cannot be met. `what` is one line in plain words that names the option.
struct OptionRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A start that cannot go on: an assets folder that holds no content or damaged content, another copy
/// playing on the data folder, or a settings store that cannot be read or written. `what` is the line for the
/// log, in English; `line` is the terminal's, and `forPlayer` the message box's, both in the device's
/// language.
struct StartRefused : std::runtime_error {
    StartRefused(const std::string& logLine, std::string line, std::string forPlayer,
                 int status = EXIT_FAILURE)
        : std::runtime_error(logLine),
          line(std::move(line)),
          forPlayer(std::move(forPlayer)),
          status(status) {}
    std::string line;
    std::string forPlayer;
    int status;  // to exit with
};

/// Another copy of the game plays on the data folder.
struct FolderInUse : StartRefused {
    using StartRefused::StartRefused;
};

void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options);
/// Refuses a flag given a value other than true or false: the parser would take any number, and say of
/// anything else that it "could not convert". Throws `OptionRefused`.
void checkFlagValues(const CLI::App& commandLine, std::span<const std::string> arguments);
/// After a parse error of the command line: prints the help when it was asked for and answers 0, or else
/// prints one line in plain words after the program's name and answers `badOptionStatus`.
int refuseCommandLine(const CLI::App& commandLine, const CLI::ParseError& error, std::string_view program);

/// Sets up the assets, the display's size, the device's answers, the settings store and the host, and takes
/// the data folder for this process. Throws `OptionRefused` for an option that cannot be met,
/// `StartRefused` for an assets folder that holds no content or a settings store that cannot be used, and
/// `FolderInUse` when another copy holds the data folder.
void prepareEngine(const LaunchOptions& options);
/// What the player is to be told once the game is open, in the device's language: that a damaged settings
/// store was kept aside and a fresh one made. Empty when there is nothing to tell.
std::string startNotice();
/// Runs the content check on the assets as they stand, and throws `StartRefused` naming the first fault when
/// it finds any, so that damaged content is refused at the start and not in the middle of a war. Faults
/// whose text `allowed` accepts do not count.
void refuseDamagedContent(const std::function<bool(const std::string&)>& allowed = {});
/// Loads the boot scene.
void startGame();
/// Lets the game save, and closes the settings store. A write that is still owed is tried for a few seconds
/// more; once it is done, the orders granted while it was owed are consumed at the host. If it still fails, a
/// line goes to the standard error (unless `tellTerminal` is false: the caller says so in a line of its own)
/// and the answer says so to the player, in the device's language, and whether the progress saved before is
/// kept. Empty when everything is written.
std::string endGame(bool tellTerminal = true);

}  // namespace starwake
