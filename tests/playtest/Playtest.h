#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Core.h"

namespace CLI {
class App;
}

// The frame of the playtest tool. Steps and options add themselves from their own source files.
namespace starwake::playtest {

/// The words of a scenario's line after the step's name. Double quotes hold a word together.
class Words {
public:
    explicit Words(std::string_view line);

    std::size_t size() const { return words_.size(); }
    /// These throw when the word is missing, or is no number.
    const std::string& text(std::size_t index) const;
    float number(std::size_t index) const { return parseFloat(text(index)); }
    float numberOr(std::size_t index, float fallback) const {
        return index < size() ? number(index) : fallback;
    }
    /// The line as written from that word on, without the quotes around a single word; empty past the end.
    std::string rest(std::size_t index) const;

private:
    std::string line_;
    std::vector<std::string> words_;
    std::vector<std::size_t> starts_;
};

/// Declared at namespace scope, adds a step of one or two words, which fails by throwing:
/// `const Step waiting("wait", [](const Words& words) { runSeconds(words.number(0)); });`
struct Step {
    Step(std::string name, std::function<void(const Words&)> run);
};

/// Declared at namespace scope, takes part in a run. Any member may be left out.
struct Extension {
    struct Hooks {
        std::function<void(CLI::App&)> addOptions;
        /// The engine is set up with the game's options, but the boot scene is not loaded yet.
        std::function<void()> beforeStart;
        std::function<void()> afterFrame;
        /// The game has quit.
        std::function<void()> afterEnd;
        /// The process is about to be copied: what it has written so far must reach its files first, or the
        /// copy would write it again.
        std::function<void()> beforeCopy;
        /// This is the copy: it writes nothing more to the files that it shares with the original.
        std::function<void()> inCopy;
    };
    explicit Extension(Hooks hooks);
};

/// Runs one frame. Throws once an error has been logged that the scenario has not allowed.
void stepFrame();
/// Seconds of the game's real time, which also passes while it is paused.
void runSeconds(float seconds);
/// Runs frames until `done` answers true, or answers false after `limit` seconds.
bool runUntil(const std::function<bool()>& done, float limit);
/// Runs one line of a scenario.
void runLine(std::string_view line);
/// Around a fork: the first before it, the second in the copy.
void prepareCopy();
void enterCopy();

/// The tool's `main`.
/// The whole of a file that an option names; a folder or a file that cannot be read is refused as the
/// option's fault.
std::string readOptionFile(std::string_view option, const std::string& path);

int run(int argumentCount, char** arguments);

}  // namespace starwake::playtest
