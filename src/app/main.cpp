#include <CLI/CLI.hpp>
#include <iostream>

#include "app/HostMessage.h"
#include "app/Launch.h"
#include "engine/Core.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/DisplayLoss.h"
#include "engine/render/Window.h"
#include "engine/ui/Font.h"
#include "framework/localisation/LocalizationManager.h"
#include "platform/local/LocalHost.h"

namespace starwake {
namespace {

constexpr const char* title = "Starwake";

/// The display's loss as the Chinese line says it; a reason this list lacks is given as it stands.
std::string displayLossInChinese(const std::string& what) {
    if (what == DisplayLoss::connectionClosed) return "与显示器的连接已断开";
    if (what == DisplayLoss::windowClosed) return "窗口被其他程序关闭";
    return what;
}

void play(const LaunchOptions& options) {
    Log::setPrintLevel(LogLevel::Warning);
    // The terminal is the player's too: what is written in another language stays in the log.
    Log::setPrintFilter([](const LogEntry& entry) { return isInPlayersLanguage(entry.text); });
    prepareEngine(options);
    refuseDamagedContent();  // before the window, so that the refusal is its only picture
    Font::standard();        // a missing font ends the program here, not at the first text
    Window window(options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed, title);
    const AudioDevice audio;
    LocalHost::current->showMessage = [&window](const std::string& text) {
        try {
            HostMessage::show(text);
        } catch (const std::exception&) {
            window.showMessage(text);  // the message may well be about the assets
        }
    };
    // As a quit, except that no message box can be shown any more, and all is said in one line, which the
    // player reads.
    DisplayLoss::setLeave([](const std::string& what) {
        const bool saved = endGame(false).empty();
        std::cerr << inPlayersLanguage(
                         formatText(
                             "starwake: the display went away ({0}), so the game has closed; {1}", what,
                             saved ? "your progress is saved." : "your latest progress could not be saved."),
                         formatText("starwake：显示已中断（{0}），游戏已关闭；{1}",
                                    displayLossInChinese(what),
                                    saved ? "进度已保存。" : "最近的进度未能保存。"))
                  << std::endl;
    });
    startGame();
    if (const std::string notice = startNotice(); !notice.empty()) LocalHost::current->showMessage(notice);
    window.run();
    if (const std::string unsaved = endGame(); !unsaved.empty()) window.showMessage(unsaved);
    resetEngine();  // the scene's pictures and sounds go before the devices that hold them
}

}  // namespace
}  // namespace starwake

int main(int argumentCount, char** arguments) {
    CLI::App commandLine("Starwake, a space-fleet battle game.", "starwake");
    starwake::LaunchOptions options;
    starwake::addLaunchOptions(commandLine, options);
    try {
        starwake::checkFlagValues(commandLine,
                                  std::vector<std::string>(arguments + 1, arguments + argumentCount));
        commandLine.parse(argumentCount, arguments);
        starwake::play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return starwake::refuseCommandLine(commandLine, error, "starwake");
    } catch (const starwake::OptionRefused& error) {
        std::cerr << "starwake: " << error.what() << '\n';
        return starwake::badOptionStatus;
    } catch (const starwake::StartRefused& error) {
        std::cerr << starwake::inDeviceLanguage("starwake: ", "starwake：") << error.line << '\n';
        starwake::Window::showAlone(starwake::title, error.forPlayer);
        return error.status;
    } catch (const std::exception& error) {
        std::cerr << "starwake: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
