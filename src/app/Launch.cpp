#include "app/Launch.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>

#include "BuildSettings.h"
#include "data/player/SaveLoadManager.h"
#include "engine/Core.h"
#include "engine/render/Display.h"
#include "engine/system/Crypto.h"
#include "engine/system/Files.h"
#include "engine/system/FolderLock.h"
#include "engine/system/Settings.h"
#include "framework/localisation/LocalizationManager.h"
#include "platform/android/IAPMgr.h"
#include "platform/local/LocalHost.h"

namespace starwake {

namespace fs = std::filesystem;

namespace {

std::string startNotice_;

constexpr std::string_view bootScene = "Scenes/Boot";
constexpr std::string_view gameTable = "Cfg/Game";    // the main configuration
constexpr float quitWriteSeconds = 5;                 // how long a write still owed at the end is tried
constexpr std::size_t largestHostFile = 1024 * 1024;  // bytes; a few answers need far less

const std::map<std::string, Platform> platforms = {{"android", Platform::Android},
                                                   {"iphone", Platform::IPhone},
                                                   {"editor", Platform::WindowsEditor},
                                                   {"desktop", Platform::LinuxPlayer}};

/// The first of these environment variables that is set to something.
std::string environment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "";
}

fs::path defaultDataFolder() {
    if (const std::string base = environment({"XDG_DATA_HOME"}); !base.empty())
        return fs::path(base) / "starwake";
    if (const std::string home = environment({"HOME"}); !home.empty())
        return fs::path(home) / ".local/share/starwake";
    fail("neither XDG_DATA_HOME nor HOME is set: give --data-dir");
}

/// A side of the window in plain digits: no sign, no blanks.
int windowSide(const std::string& text) {
    constexpr std::size_t mostDigits = 5;
    const bool digits = !text.empty() && text.size() <= mostDigits &&
                        std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    return digits ? tryParseInt(text).value_or(0) : 0;
}

void setDisplaySize(const std::string& size) {
    constexpr int largest = 8192;
    const std::vector<std::string> sides = split(size, 'x');
    const int width = windowSide(sides.front()), height = windowSide(sides.back());
    if (sides.size() != 2 || width < 1 || height < 1 || std::max(width, height) > largest)
        throw OptionRefused(formatText("--size must be WIDTHxHEIGHT, each at most {0}, not \"{1}\"", largest,
                                       printableText(size)));
    if (width < Display::smallestWidth || height < Display::smallestHeight) {
        throw OptionRefused(formatText("--size {0} is smaller than the smallest window, {1}x{2}", size,
                                       Display::smallestWidth, Display::smallestHeight));
    }
    Display::resize(width, height);
}

void takeDataFolder(const fs::path& folder) {
    if (FolderLock::take(folder)) return;
    const std::string path = folder.string();
    const std::string line = formatText(
        "another copy of the game is playing on the data folder {0}; close it first, or give another "
        "--data-dir",
        path);
    throw StartRefused(
        line,
        inDeviceLanguage(line, formatText("另一个正在运行的游戏占用了数据文件夹 {0}；请先关闭它，"
                                          "或用 --data-dir 指定其他文件夹",
                                          path)),
        inDeviceLanguage(
            formatText("Starwake is already running on this computer, keeping its progress "
                       "in\n{0}\n\nClose that copy, then start again.",
                       path),
            formatText("Starwake 已在此电脑上运行，其进度保存在\n{0}\n\n请先关闭正在运行的游戏，再重新启动。",
                       path)));
}

/// A store that cannot be read or written keeps the player out until it is mended, and the player must know
/// where it is. A damaged one does not: it is kept aside, and the game starts on a fresh one.
StartRefused unusable(const fs::path& where, const std::string& line, int status = EXIT_FAILURE) {
    // Whole, however long: the message box breaks it into lines.
    const std::string path = printableText(where.string(), std::string::npos);
    return StartRefused(
        line,
        inDeviceLanguage(line, formatText("无法读取或写入存档 {0}。问题所在（英文原文）：{1}", path, line)),
        inDeviceLanguage(
            formatText("Starwake cannot read or write its save in\n{0}\n\nCheck that the disk is connected "
                       "and not full, and that you may write there, then start again. Nothing was "
                       "changed.",
                       path),
            formatText("Starwake 无法读取或写入存档：\n{0}\n\n"
                       "请确认磁盘已连接且未满，并且你有权在该位置写入，然后重新启动游戏。文件未被改动。",
                       path)),
        status);
}

void openSettings(const fs::path& file) {
    try {
        Settings::open(file);
    } catch (const std::exception& error) {
        throw unusable(file, error.what());
    }
    if (Settings::setAside().empty()) return;
    const std::string damaged = file.string(), kept = Settings::setAside().string();
    startNotice_ = inDeviceLanguage(
        formatText(
            "The save file\n{0}\nwas damaged. It is kept as\n{1}\nand a fresh one is made.\nYour progress "
            "comes back from the cloud save when you log in.\nWithout a cloud save, a new game begins.",
            damaged, kept),
        formatText("存档文件\n{0}\n已损坏，现改名保留为\n{1}"
                   "\n并已新建一个存档文件。\n登录后，你的进度将从云存档恢复；"
                   "\n没有云存档时，将开始新的游戏。",
                   damaged, kept));
}

/// A folder given as the assets that holds none of what the game reads first is not a damaged copy of them,
/// and is refused before anything fails for want of a font or a table.
void requireContent() {
    if (Assets::text(bootScene) || Assets::text(gameTable)) return;
    const std::string folder = printableText(Assets::folder().string(), std::string::npos);
    const std::string line = formatText(
        "{0} is not a content folder: --assets needs a folder with {1}.json or "
        "{2}.json",
        folder, bootScene, gameTable);
    throw StartRefused(
        line,
        inDeviceLanguage(line,
                         formatText("{0} 不是游戏内容文件夹：--assets 需要一个包含 {1}.json 或 {2}.json "
                                    "的文件夹",
                                    folder, bootScene, gameTable)),
        inDeviceLanguage(
            formatText("{0} is not a content folder.\n\nGive --assets the game's assets folder, "
                       "or leave the option out.",
                       folder),
            formatText("{0} 不是游戏内容文件夹。\n\n请为 --assets 指定游戏的资源文件夹，或不使用该选项。",
                       folder)),
        badOptionStatus);
}

/// What the content check says of the content: how many faults it found, and the first of them in one line.
struct ContentFaults {
    int count = 0;
    std::string first;
};

/// Writes all of `text` to the descriptor, as far as it takes it.
void writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string readAll(int descriptor) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t read = ::read(descriptor, buffer, sizeof buffer);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(read));
    }
}

constexpr std::size_t longestFault = 400;  // bytes: a line on the terminal, a few in a message box

/// A fault as the check's log would print it, in one line without raw bytes.
std::string faultLine(const LogEntry& entry) {
    const std::string text = printableText(split(entry.text, '\n').front(), longestFault);
    return entry.origin.empty() ? text : formatText("{0} (in {1})", text, printableText(entry.origin));
}

/// Runs the content check in a copy of this process, so that nothing that it loads, runs or draws at random
/// stays behind in the game: the same seed and clock still play the same, and a check that runs out of
/// memory ends only the copy. A warning is a fault, as in the check of the tools.
ContentFaults checkApart(const std::function<bool(const std::string&)>& allowed) {
    int ends[2];
    if (::pipe(ends) != 0) fail("the content cannot be checked: {0}", std::strerror(errno));
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(ends[0]);
        ::close(ends[1]);
        fail("the content cannot be checked: {0}", std::strerror(error));
    }
    if (child == 0) {
        ::close(ends[0]);
        // What the libraries print of a damaged file of theirs is no line for the player either.
        if (const int nowhere = ::open("/dev/null", O_WRONLY); nowhere >= 0) {
            ::dup2(nowhere, STDOUT_FILENO);
            ::dup2(nowhere, STDERR_FILENO);
        }
        Log::setPrintLevel(LogLevel::Off);
        ContentFaults faults;
        Log::addListener([&](const LogEntry& entry) {
            if (entry.level < LogLevel::Warning || (allowed && allowed(entry.text))) return;
            if (faults.count++ == 0) faults.first = faultLine(entry);
        });
        runLogged("the content check", ContentCheck::runAll);
        writeAll(ends[1], formatText("{0}\n{1}", faults.count, faults.first));
        ::_exit(0);  // the copy leaves the files, the store and the devices to the game
    }
    ::close(ends[1]);
    const std::string report = readAll(ends[0]);
    ::close(ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return {1, formatText("the content check itself ended with the signal {0} ({1})", WTERMSIG(status),
                              strsignal(WTERMSIG(status)))};
    const std::size_t end = report.find('\n');
    const std::optional<int> count = tryParseInt(report.substr(0, end));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || end == report.npos || !count)
        return {1, "the content check itself did not finish"};
    return {*count, report.substr(end + 1)};
}

/// Where the data folder keeps the digest of the last content that passed the check.
constexpr std::string_view checkedContentFile = "content-checked";

/// The content's files, names and bytes, and the program that checks them, in one digest: the same digest
/// gets the same verdict. None when a file cannot be read or is beyond what the check reads; the check
/// then runs and says why.
std::optional<std::string> contentDigest() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    const auto programSize = fs::file_size(program, error);
    if (error) return std::nullopt;
    const auto programTime = fs::last_write_time(program, error);
    if (error) return std::nullopt;
    // The platform and the language too, in case a check reads them.
    std::string summary = formatText(
        "{0}\n{1}\n{2}\n{3}\n{4}\n", program.string(), programSize, programTime.time_since_epoch().count(),
        static_cast<int>(application().platform), static_cast<int>(application().language));

    std::vector<std::pair<std::string, fs::path>> files;
    const fs::path& folder = Assets::folder();
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && !error)
            files.emplace_back(fs::relative(entry->path(), folder, error).generic_string(), entry->path());
        if (error) return std::nullopt;
    }
    if (error) return std::nullopt;
    std::ranges::sort(files);
    for (const auto& [name, path] : files) {
        try {
            summary +=
                formatText("{0}\n{1}\n", name, crypto::md5Hex(readFileWithin(path, Assets::largestFile)));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return crypto::md5Hex(summary);
}

std::string lastPassedDigest(const fs::path& file) {
    try {
        return std::string(trimmed(readFileWithin(file, 64)));
    } catch (const std::exception&) {
        return {};
    }
}

/// A failed write only costs the next start a full check.
void rememberPassedDigest(const fs::path& file, const std::string& digest) {
    const fs::path written = fs::path(file).concat(".new");
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << digest << '\n';
        if (!out.flush()) {
            std::error_code ignored;
            fs::remove(written, ignored);
            return;
        }
    }
    std::error_code error;
    fs::rename(written, file, error);
    if (error) fs::remove(written, error);
}

// The game starts from the boot scene, which it finds by name.
const ContentCheck scenes("the scenes", [] {
    if (!Assets::findTemplate(bootScene)) logError("{0} is missing, and the game starts from it", bootScene);
});

std::shared_ptr<LocalHost> makeHost(const fs::path& dataFolder, const std::string& overridesFile) {
    const auto host = std::make_shared<LocalHost>(dataFolder);
    if (overridesFile.empty()) return host;
    std::string text;
    try {
        text = readFileWithin(overridesFile, largestHostFile);
    } catch (const FileTooLarge&) {
        throw OptionRefused(formatText("--host {0}: the file is larger than {1} bytes",
                                       printableText(overridesFile), largestHostFile));
    } catch (const std::exception&) {
        throw OptionRefused(formatText("--host {0}: the file cannot be read", printableText(overridesFile)));
    }
    try {
        host->overrideAnswers(Json::parse(text));
    } catch (const std::exception& error) {
        throw OptionRefused(formatText("--host {0}: {1}", printableText(overridesFile), error.what()));
    }
    return host;
}

/// Takes one of the names, and says so in plain words of anything else.
CLI::Validator oneOf(std::vector<std::string> names) {
    std::string listed = names.front();
    for (std::size_t i = 1; i < names.size(); ++i)
        listed += (i + 1 == names.size() ? " or " : ", ") + names[i];
    return CLI::Validator(
        [names, listed](const std::string& value) {
            if (std::ranges::count(names, value) > 0) return std::string();
            return formatText("must be {0}, not \"{1}\"", listed, printableText(value));
        },
        join(names, "|"));
}

}  // namespace

void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    // Left out, they have defaults; given empty, they are a mistake that must not quietly mean the default.
    const CLI::Validator namesFolder(
        [](const std::string& value) {
            return value.empty() ? std::string("give a folder, not an empty text") : "";
        },
        "DIR");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the save lives")->check(namesFolder);
    commandLine.add_option("--assets", options.assetsFolder, "The content folder")->check(namesFolder);
    commandLine.add_option("--lang", options.language, "The device's language")->check(oneOf({"en", "zh"}));
    commandLine.add_option("--size", options.size, "The window's size")->type_name("WxH");
    // A flag takes its last value by default; here it is refused twice like every other option, where
    // that is the rule.
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen")
        ->multi_option_policy(commandLine.option_defaults()->get_multi_option_policy());
    commandLine.add_option("--platform", options.platform, "The device to answer as")
        ->check(oneOf({"android", "iphone", "editor", "desktop"}));
    const CLI::Validator namesFile(
        [](const std::string& value) {
            return value.empty() ? std::string("give a file, not an empty text") : "";
        },
        "FILE");
    commandLine.add_option("--host", options.hostFile, "A JSON object that overrides the host's answers")
        ->check(namesFile);
}

void checkFlagValues(const CLI::App& commandLine, std::span<const std::string> arguments) {
    for (const std::string& argument : arguments) {
        const std::size_t equals = argument.find('=');
        if (!argument.starts_with("--") || equals == std::string::npos) continue;
        const std::string name = argument.substr(0, equals), value = argument.substr(equals + 1);
        const CLI::Option* option = commandLine.get_option_no_throw(name);
        if (!option || option->get_expected_max() != 0 || value == "true" || value == "false") continue;
        throw OptionRefused(
            formatText("{0} takes no value, or true or false, not \"{1}\"", name, printableText(value)));
    }
}

int refuseCommandLine(const CLI::App& commandLine, const CLI::ParseError& error, std::string_view program) {
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return commandLine.exit(error);
    std::string line = printableText(error.what(), std::string::npos);
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const std::vector<std::string> extras = commandLine.remaining();
        const std::string first = extras.empty() ? "" : printableText(extras.front());
        line = first.starts_with('-') ? formatText("{0} is not an option; --help lists them", first)
                                      : formatText("\"{0}\" is one argument too many", first);
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        const std::string name = line.substr(0, line.find(':'));
        if (line.ends_with(" missing")) line = formatText("{0} needs a value", name);
        if (containsText(line, ": At Most ")) line = formatText("{0} is given more than once", name);
    }
    std::cerr << program << ": " << line << '\n';
    return badOptionStatus;
}

void prepareEngine(const LaunchOptions& options) {
    try {
        Assets::setFolder(options.assetsFolder.empty() ? fs::path(build::sourceFolder) / "assets"
                                                       : fs::path(options.assetsFolder));
    } catch (const std::exception& error) {
        if (options.assetsFolder.empty()) throw;
        throw OptionRefused(formatText("--assets: {0}", error.what()));
    }

    Application& device = application();
    device.platform = platforms.at(options.platform);
    const std::string language =
        options.language.empty() ? environment({"LC_ALL", "LC_MESSAGES", "LANG"}) : options.language;
    device.language =
        language.starts_with("zh") ? DeviceLanguage::ChineseSimplified : DeviceLanguage::English;
    requireContent();
    // After the assets: a folder without content is the graver mistake, and the one to mend first.
    setDisplaySize(options.size);
    device.dataFolder = options.dataFolder.empty() ? defaultDataFolder() : fs::path(options.dataFolder);
    device.host = makeHost(device.dataFolder, options.hostFile);
    SaveEncryption::checkSettings();

    std::error_code error;
    fs::create_directories(device.dataFolder, error);
    if (error) {
        throw unusable(device.dataFolder,
                       formatText("--data-dir {0}: the folder cannot be made: {1}",
                                  printableText(device.dataFolder.string()), error.message()),
                       badOptionStatus);
    }
    try {
        takeDataFolder(device.dataFolder);
    } catch (const StartRefused&) {
        throw;
    } catch (const std::exception& error) {
        throw unusable(device.dataFolder, error.what());
    }
    openSettings(device.dataFolder / "settings.db");
}

void refuseDamagedContent(const std::function<bool(const std::string&)>& allowed) {
    // Content that passed stays passed while neither a byte of it nor the program changes, so a start
    // after a start skips the check's half second. A check that allows faults leaves no verdict.
    const fs::path& data = application().dataFolder;
    const fs::path verdict = data.empty() || allowed ? fs::path() : data / checkedContentFile;
    const std::optional<std::string> digest = verdict.empty() ? std::nullopt : contentDigest();
    if (digest && lastPassedDigest(verdict) == *digest) return;
    const ContentFaults faults = checkApart(allowed);
    if (faults.count == 0) {
        if (digest) rememberPassedDigest(verdict, *digest);
        return;
    }
    const std::string folder = printableText(Assets::folder().string(), std::string::npos);
    const std::string more = faults.count > 1 ? formatText(" (and {0} more)", faults.count - 1) : "";
    const std::string moreInChinese = faults.count > 1 ? formatText("（另有 {0} 处）", faults.count - 1) : "";
    const std::string line =
        formatText("the content in {0} cannot be played: {1}{2}", folder, faults.first, more);
    throw StartRefused(
        line,
        inDeviceLanguage(line, formatText("{0} 中的游戏内容无法使用。问题所在（英文原文）：{1}{2}", folder,
                                          faults.first, moreInChinese)),
        inDeviceLanguage(
            formatText(
                "Starwake cannot start: its content in\n{0}\nis damaged.\n\n{1}{2}\n\nInstall the game "
                "again, or give --assets the game's assets folder.",
                folder, faults.first, more),
            formatText(
                "Starwake 无法启动：以下位置的游戏内容已损坏：\n{0}\n\n问题所在（英文原文）：\n{1}{2}\n\n"
                "请重新安装游戏，或为 --assets 指定游戏的资源文件夹。",
                folder, faults.first, moreInChinese)));
}

std::string startNotice() {
    return startNotice_;
}

void startGame() {
    if (!Assets::text(bootScene)) fail("{0} is not the game's assets folder", Assets::folder().string());
    Scene::load(bootScene);
}

std::string endGame(bool tellTerminal) {
    Scene::announceQuit();
    std::string unsaved;
    if (Settings::flushWithin(quitWriteSeconds)) {
        IAPMgr::ConsumeWritten();
    } else {
        if (tellTerminal)
            std::cerr << inPlayersLanguage(
                             formatText("starwake: the latest progress could not be saved: {0}",
                                        Settings::failure()),
                             formatText("starwake：最近的进度未能保存。问题所在（英文原文）：{0}",
                                        Settings::failure()))
                      << '\n';
        const std::string file = (application().dataFolder / "settings.db").string();
        if (Settings::earlierKept()) {
            unsaved = inDeviceLanguage(
                formatText("Your latest progress could not be saved to {0}: another program may be using the "
                           "file, or the disk is full or read-only. Your earlier progress is kept.",
                           file),
                formatText("最近的进度未能保存到 {0}："
                           "文件可能正被其他程序占用，或磁盘已满、不可写入。之前保存的进度仍然保留。",
                           file));
        } else {
            unsaved = inDeviceLanguage(
                formatText(
                    "Your progress could not be saved: the save file {0} was deleted, replaced, emptied "
                    "or damaged while you played, and a new one cannot be written there. Only the cloud "
                    "save, if there is one, still holds your progress.",
                    file),
                formatText(
                    "进度未能保存：游戏期间存档文件 {0} 被删除、替换、清空或损坏，且无法在该位置写入新文件。"
                    "只有云存档（如有）仍保留你的进度。",
                    file));
        }
    }
    Settings::close();
    return unsaved;
}

}  // namespace starwake
