/*
 * Plays a scenario, line by line, on the game itself, and fails as soon as the log shows something
 * unexpected. Step and Extension objects enter themselves in two registries, and must exist before
 * run() is called. From there control goes through the option parsing to runWith, which prepares
 * the engine, and play, which hands the lines to runLine; that finds the step by name and passes
 * it the remaining words. Steps let time pass through stepFrame. Meanwhile the log listener
 * collects problems in a shared list, which is checked after each frame, after each step and at
 * the end.
 */
#include "playtest/Playtest.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/HostMessage.h"
#include "app/Launch.h"
#include "engine/system/DateTime.h"
#include "engine/system/Files.h"

namespace starwake::playtest {

namespace {

// Counts only at the very start of the first line. As it begins with #, runLine later passes over
// the same line as a comment.
constexpr std::string_view optionsMark = "# options:";

// Seed and clock have fixed defaults, so runs without these options start from the same numbers
// and the same time.
struct Options {
    LaunchOptions launch{.language = "en"};
    std::string scenario;
    std::uint64_t seed = 1;
    std::string now = "2026-01-15 12:00:00";
    std::vector<std::string> extraAssets;
    std::string scene;
    bool checkContent = false;
    bool verbose = false;
};

// A static inside a function is made at its first use, so Step objects in other source files can
// register during static initialisation, whatever order the files come in.
std::map<std::string, std::function<void(const Words&)>>& steps() {
    static std::map<std::string, std::function<void(const Words&)>> byName;
    return byName;
}

std::vector<Extension::Hooks>& extensions() {
    static std::vector<Extension::Hooks> all;
    return all;
}

// Takes a pointer to one member of Hooks and calls that hook for each extension in order of
// registration; hooks left empty are skipped.
void callExtensions(std::function<void()> Extension::Hooks::*hook) {
    for (const Extension::Hooks& extension : extensions()) {
        if (extension.*hook) (extension.*hook)();
    }
}

std::vector<std::string> allowedTexts;
std::vector<std::string> problems;
bool warningsFail = false;

// Only records, and leaves the failing to requireNoProblems. Errors count, and with
// --check-content warnings do too. A warning that starts with "missing " counts in either mode. An
// allowed text excuses an entry that contains it anywhere, but only if it was allowed before the
// entry was logged.
void judge(const LogEntry& entry) {
    const bool somethingMissing =
        entry.level == LogLevel::Warning &&
        (entry.text.starts_with("missing ") || entry.text.starts_with("GetValue(noKey)"));
    if (entry.level < (warningsFail ? LogLevel::Warning : LogLevel::Error) && !somethingMissing) return;
    if (std::ranges::any_of(allowedTexts,
                            [&](const std::string& text) { return containsText(entry.text, text); }))
        return;
    problems.push_back(entry.text);
}

// The list is never emptied, so one problem fails every later check as well.
void requireNoProblems() {
    if (!problems.empty()) fail("{0} unexpected in the log, first: {1}", problems.size(), problems.front());
}

/// A data folder that goes with the run.
class TemporaryFolder {
public:
    TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "starwake-playtest-XXXXXX") {
        // mkdtemp writes the chosen name over the six X's, in path_ itself.
        if (!mkdtemp(path_.data())) fail("cannot make a temporary folder");
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// A whole number from 0 up to the largest that the generator takes; no sign, no wrapping.
std::uint64_t parseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    // from_chars takes no sign or leading blank and reports overflow as an error. It stops quietly
    // at the first strange character, so "12x" is caught only by comparing end with the end of the
    // text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw CLI::ValidationError("--seed", formatText("must be a whole number from 0 to {0}, not \"{1}\"",
                                                        std::numeric_limits<std::uint64_t>::max(), text));
    }
    return seed;
}

void addOptions(CLI::App& commandLine, Options& options) {
    // Must come before the options are added, since they copy these defaults when they are made.
    // TakeLast lets an option appear both in the scenario and on the command line; CLI11 would
    // otherwise refuse the repetition.
    commandLine.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    commandLine.add_option("FILE", options.scenario, "The scenario; - for standard input");
    addLaunchOptions(commandLine, options.launch);
    // The ValidationError from parseSeed is a CLI::ParseError, so run() reports a bad seed like
    // any other faulty command line.
    commandLine
        .add_option_function<std::string>(
            "--seed", [&options](const std::string& text) { options.seed = parseSeed(text); },
            "Seed of the random numbers")
        ->type_name("N");
    commandLine.add_option("--now", options.now, "Local date and time at the start");
    // One folder for each --add-assets, or the option would swallow the FILE after it; repeated
    // ones are all kept.
    commandLine
        .add_option("--add-assets", options.extraAssets, "A folder of test content, laid over the assets")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    commandLine.add_option("--scene", options.scene, "Load this template, or none, in place of the game");
    commandLine.add_flag("--check-content", options.checkContent, "Load and cross-check all content");
    commandLine.add_flag("--verbose", options.verbose, "Print the whole log");
    for (const Extension::Hooks& extension : extensions()) {
        if (extension.addOptions) extension.addOptions(commandLine);
    }
}

/// The scenario's lines. One that cannot be read, a folder, or a line with a NUL byte in it is refused before
/// anything runs: a NUL would end the messages that quote the line.
std::vector<std::string> readLines(const std::string& path) {
    std::istringstream text(path == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {})
                                        : readOptionFile("the scenario", path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        if (line.find('\0') != std::string::npos) {
            throw OptionRefused(
                formatText("{0}:{1}: the line holds a NUL byte", printableText(path), lines.size() + 1));
        }
        lines.push_back(line);
    }
    return lines;
}

/// The scenario's own options come first, so that the command line's win.
void parseWithScenarioOptions(CLI::App& commandLine, std::string_view firstLine, std::span<char*> arguments) {
    // The caller has checked that the mark is there. Words does the splitting, so quotes and
    // trailing comments work here as in a step.
    const Words words(firstLine.substr(optionsMark.size()));
    std::vector<std::string> all;
    for (std::size_t i = 0; i < words.size(); ++i) all.push_back(words.text(i));
    all.insert(all.end(), arguments.begin() + 1, arguments.end());
    checkFlagValues(commandLine, all);
    // CLI11 takes its arguments from the back of the vector. With "--seed 1" in the scenario and
    // "--seed 2" on the command line, the seed is 2.
    std::ranges::reverse(all);
    commandLine.parse(all);
}

void play(const Options& options, const std::vector<std::string>& lines) {
    // What the scenario allows at its top also holds while the game starts.
    std::size_t next = 0;
    // Both calls below share `next`, so the second goes on at the line where the first stopped.
    const auto runLines = [&](auto&& goOn) {
        for (; next < lines.size() && goOn(trimmed(lines[next])); ++next) {
            try {
                runLine(lines[next]);
            } catch (const std::exception& error) {
                fail("{0}:{1}: {2}: {3}", printableText(options.scenario), next + 1,
                     printableText(trimmed(lines[next])), error.what());
            }
        }
    };
    // Stops at the first line that is neither blank, a comment nor an "allow". An "allow" further
    // down holds only from its own place on.
    runLines([](std::string_view line) {
        return line.empty() || line.starts_with('#') || line.starts_with("allow ");
    });
    callExtensions(&Extension::Hooks::beforeStart);
    if (options.scene.empty()) {
        refuseDamagedContent([](const std::string& text) {
            return std::ranges::any_of(
                allowedTexts, [&](const std::string& allowed) { return containsText(text, allowed); });
        });
        startGame();
        if (const std::string notice = startNotice(); !notice.empty()) HostMessage::show(notice);
    } else if (options.scene != "none") {
        bool found = false;
        // A lookup that throws and a template that does not exist both end as a refused option,
        // not as a failed scenario.
        try {
            found = static_cast<bool>(Assets::findTemplate(options.scene));
        } catch (const std::exception& error) {
            throw OptionRefused(formatText("--scene: {0}", error.what()));
        }
        if (!found)
            throw OptionRefused(
                formatText("--scene: there is no template \"{0}\"", printableText(options.scene)));
        Scene::load(options.scene);
    }
    runLines([](std::string_view) { return true; });
}

void runWith(Options options, const std::vector<std::string>& lines) {
    // Declared first, so it is destroyed last, also when an exception ends the run. A data folder
    // given by option is used instead and stays.
    const TemporaryFolder temporary;
    if (options.launch.dataFolder.empty()) options.launch.dataFolder = temporary.path();
    warningsFail = options.checkContent;
    Log::setPrintLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
    // Listening starts before prepareEngine, so what is logged during the preparation is judged
    // too.
    Log::addListener(judge);
    Random::seed(options.seed);
    try {
        DateTime::setNow(DateTime::parse(options.now));
    } catch (const std::exception& error) {
        throw OptionRefused(formatText("--now: {0}", error.what()));
    }
    prepareEngine(options.launch);
    for (const std::string& folder : options.extraAssets) {
        try {
            Assets::addFolder(folder);
        } catch (const std::exception& error) {
            throw OptionRefused(formatText("--add-assets: {0}", error.what()));
        }
    }

    if (options.checkContent) {
        ContentCheck::runAll();
    } else {
        play(options, lines);
    }
    // What the game's window would say at the quit.
    if (const std::string unsaved = endGame(); !unsaved.empty())
        std::cerr << "playtest: at the quit: " << unsaved << '\n';
    // The hooks run before the last check, so their reports appear even if that check fails, and
    // what they log still counts. An exception from play skips all of this.
    callExtensions(&Extension::Hooks::afterEnd);
    requireNoProblems();
}

const Step waiting("wait", [](const Words& words) { runSeconds(words.number(0)); });
const Step allowing("allow", [](const Words& words) {
    if (words.size() == 0) fail("say which text to allow");
    allowedTexts.push_back(words.rest(0));
});

}  // namespace

std::string readOptionFile(std::string_view option, const std::string& path) {
    const auto refuse = [&](std::string_view why) {
        throw OptionRefused(formatText("{0} {1}: {2}", option, printableText(path), why));
    };
    // Far larger than any save or scenario; a device such as /dev/zero would otherwise be read for ever.
    constexpr std::size_t largest = 16 * 1024 * 1024;  // bytes
    std::error_code error;
    // With an error code this does not throw: a path that does not exist gives false, and the read
    // below refuses it.
    if (std::filesystem::is_directory(path, error)) refuse("this is a folder, not a file");
    try {
        return readFileWithin(path, largest);
    } catch (const FileTooLarge&) {
        // A throw from one handler is not caught by the next handler of the same try, so this
        // message gets out unchanged.
        refuse(formatText("the file is larger than {0} bytes", largest));
    } catch (const std::exception&) {
        // as below: the stream's own words are no help to the reader
    }
    refuse("the file cannot be read");
    // Never reached, because refuse always throws.
    return "";
}

// Splits at blanks and keeps each word's start for rest(). `show "a b" 3 # x` gives show, a b and
// 3, with starts 0, 5 and 11, and line_ is cut after the 3. A # inside a word stays, and a quote
// that is never closed runs to the end of the line.
Words::Words(std::string_view line) : line_(trimmed(line)) {
    for (std::size_t start = 0; (start = line_.find_first_not_of(" \t", start)) != line_.npos;) {
        // A comment starts at a # that begins a word.
        if (line_[start] == '#') {
            line_ = std::string(trimmed(std::string_view(line_).substr(0, start)));
            break;
        }
        const bool quoted = line_[start] == '"';
        const std::size_t end = std::min(line_.find_first_of(quoted ? "\"" : " \t", start + 1), line_.size());
        starts_.push_back(start);
        words_.push_back(line_.substr(start + quoted, end - start - quoted));
        start = end + 1;
    }
}

const std::string& Words::text(std::size_t index) const {
    if (index >= size()) fail("the step needs at least {0} arguments", index + 1);
    return words_[index];
}

std::string Words::rest(std::size_t index) const {
    if (index >= size()) return "";
    // A single remaining word comes without its quotes; several come as they stand in the line,
    // quotes and spacing included.
    return index + 1 == size() ? words_[index] : line_.substr(starts_[index]);
}

Step::Step(std::string name, std::function<void(const Words&)> run) {
    // A second step of the same name replaces the first. runLine finds names of one or two words
    // only.
    steps()[std::move(name)] = std::move(run);
}

void prepareCopy() {
    // The hooks go first, so that what they print is flushed too. Text left in a buffer would be
    // duplicated with the process and could be printed twice.
    callExtensions(&Extension::Hooks::beforeCopy);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}

void enterCopy() {
    callExtensions(&Extension::Hooks::inCopy);
}

Extension::Extension(Hooks hooks) {
    extensions().push_back(std::move(hooks));
}

void stepFrame() {
    runFrame();
    // Before the check, so that a problem logged by a hook stops the run in the same frame.
    callExtensions(&Extension::Hooks::afterFrame);
    requireNoProblems();
}

void runSeconds(float seconds) {
    runUntil([] { return false; }, seconds);
}

bool runUntil(const std::function<bool()>& done, float limit) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame.
    for (double passed = 0; !done(); passed += Time::realDelta()) {
        // Rounds to the nearest whole frame: at a steady 0.02 s, a limit of 0.065 runs three
        // frames and 0.075 runs four. A limit of 0 runs none.
        if (passed + Time::realDelta() / 2 >= limit) return false;
        stepFrame();
    }
    return true;
}

void runLine(std::string_view line) {
    line = trimmed(line);
    const Words words(line);
    if (words.size() == 0) return;
    // The longer name is tried first, so "pilot if-at-war 60" does not end up as "pilot" with
    // if-at-war for its number.
    for (std::size_t length = std::min<std::size_t>(words.size(), 2); length > 0; --length) {
        const std::string& last = words.text(length - 1);
        const auto step = steps().find(length == 2 ? words.text(0) + " " + last : last);
        if (step == steps().end()) continue;
        // The arguments are cut from the raw line, which keeps their quotes for Words. The search
        // for a second word starts behind the first, which might contain the same letters.
        step->second(
            Words(line.substr(line.find(last, length == 2 ? words.text(0).size() : 0) + last.size())));
        return requireNoProblems();
    }
    fail("there is no such step");
}

int run(int argumentCount, char** arguments) {
    CLI::App commandLine("Plays a scenario on the real game, without a window.");
    Options options;
    addOptions(commandLine, options);
    try {
        checkFlagValues(commandLine, std::vector<std::string>(arguments + 1, arguments + argumentCount));
        // The first parse finds the scenario; if its top line holds options, everything is parsed
        // again together with them.
        commandLine.parse(argumentCount, arguments);
        if (options.scenario.empty() && !options.checkContent)
            throw OptionRefused("give a scenario, or --check-content");
        const auto lines = options.checkContent ? std::vector<std::string>() : readLines(options.scenario);
        if (!lines.empty() && lines[0].starts_with(optionsMark)) {
            parseWithScenarioOptions(commandLine, lines[0], {arguments, std::size_t(argumentCount)});
        }
        runWith(options, lines);
        // Reached only if no exception came up and the log held nothing unexpected.
        return 0;
    } catch (const CLI::ParseError& error) {
        return refuseCommandLine(commandLine, error, "playtest");
    } catch (const OptionRefused& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return badOptionStatus;
    } catch (const StartRefused& error) {
        std::cerr << "playtest: " << error.line << '\n';  // in the device's language, as the game says it
        return error.status;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << printableText(error.what(), std::string::npos) << '\n';
        return 1;
    }
}

}  // namespace starwake::playtest
