/*
 * Indexes the files of the assets folder once, then answers lookups from that index and keeps the
 * loaded resources for sharing. `setFolder` comes first, as a lookup never searches the disk.
 * Loading goes from the cache to the index to the resource type's own loader, and the outcome is
 * cached even when the loader fails. The content checks gather in the same library while the
 * program starts up, and `runAll` goes through them, some on threads of their own.
 */
#include "engine/assets/Assets.h"

#include <exception>
#include <fstream>
#include <map>
#include <thread>
#include <typeindex>

#include "engine/assets/ChecksAlongside.h"
#include "engine/assets/StrictReading.h"
#include "engine/assets/Templates.h"
#include "engine/system/Frame.h"
#include "engine/system/Log.h"

namespace starwake {

namespace fs = std::filesystem;

namespace {

// The state that everything here shares. It has no lock, so the threads of the content check must
// not load or release resources.
struct Library {
    fs::path folder;
    /// Every file, by its path and extension in lower case. Nothing else is ever opened.
    std::map<std::string, AssetFile> files;
    // The type is part of the key, so one path can be loaded as two kinds of resource. A null
    // value marks a file that failed to load.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> resources;
    std::vector<std::pair<std::string, std::function<void()>>> checks;
    std::vector<std::pair<std::string, std::function<std::vector<std::string>()>>> checksAlongside;
    std::vector<std::string> namedFiles;  // see `named`
};

Library& library() {
    static auto& instance = *new Library;  // never freed: resources may outlive their devices
    return instance;
}

// Forgets the resources but keeps the folder, the index and the checks. A resource still held
// elsewhere lives on, and the next load of its path makes a new one.
const FrameHook resetting(FramePhase::Reset, 10, [] { library().resources.clear(); });

// Judges whole steps of the path: "a/../b" is refused although it would end up inside, while
// "a..b/c" passes. Backslashes count as separators here.
void requireInside(std::string_view path) {
    const std::vector<std::string> steps = split(replaceAll(path, "\\", "/"), '/');
    if (path.starts_with('/') || std::ranges::count(steps, ".."))
        fail("the path \"{0}\" leaves the assets folder", path);
}

}  // namespace

std::string AssetFile::read() const {
    // Checked before opening, so that an oversized file is never read into memory.
    if (const std::optional<std::string> fault = Assets::sizeFault(location, path + extension)) fail(*fault);
    std::ifstream stream(location, std::ios::binary);
    if (!stream) fail("cannot read {0}{1}", path, extension);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The limit itself is allowed: 67108864 bytes pass, and one more is a fault.
std::optional<std::string> Assets::sizeFault(const fs::path& location, std::string_view name) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(location, error);
    if (error || size <= largestFile) return std::nullopt;  // a file that cannot be read says so when read
    return formatText("{0} holds {1} bytes, more than the {2} that a content file may hold",
                      printableText(name), size, largestFile);
}

void Assets::setFolder(const fs::path& folder) {
    // Checked before anything is cleared, so that a wrong folder leaves the library as it was.
    if (!fs::is_directory(folder)) fail("there is no assets folder at {0}", folder.string());
    library().folder = folder;
    library().files.clear();
    library().resources.clear();
    addFolder(folder);
}

const fs::path& Assets::folder() {
    return library().folder;
}

namespace {

/// Adds the files below `place`. A folder that cannot be read, or that goes away meanwhile, is left out: only
/// the top one must be readable.
void addFilesBelow(const fs::path& top, const fs::path& place) {
    std::error_code error;
    fs::directory_iterator entries(place, error);
    if (error && place == top) fail("cannot read the assets folder {0}: {1}", top.string(), error.message());
    // A failed step ends the listing of this one folder. The files found so far stay, and the
    // folders above go on.
    for (const fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        std::error_code kindError;
        // A link could lead out of the folder.
        if (entry.is_symlink(kindError)) continue;
        if (entry.is_directory(kindError)) {
            addFilesBelow(top, entry.path());
            continue;
        }
        if (!entry.is_regular_file(kindError)) continue;
        const std::string name = entry.path().lexically_relative(top).generic_string();
        // The extension starts at the first dot of the file name, and dots in folder names do not
        // count. "T/Icon.Big.SVG" is stored under "t/icon.big.svg" with the path "T/Icon" and the
        // extension ".big.svg". Without a dot, the extension is empty.
        const std::size_t dot = std::min(name.find('.', name.rfind('/') + 1), name.size());
        // Assigning replaces an earlier entry of the same name. That is how the files of a folder
        // added later win.
        library().files[lowerCase(name)] = {name.substr(0, dot), lowerCase(name.substr(dot)), entry.path()};
    }
}

}  // namespace

void Assets::addFolder(const fs::path& folder) {
    addFilesBelow(folder, folder);
}

// The order of `extensions` is the order of preference. They must be in lower case, because only
// the path is converted before the search.
std::optional<AssetFile> Assets::find(std::string_view path, std::span<const std::string_view> extensions) {
    requireInside(path);
    for (const std::string_view extension : extensions) {
        const auto found = library().files.find(lowerCase(path).append(extension));
        if (found != library().files.end()) return found->second;
    }
    return std::nullopt;
}

std::vector<AssetFile> Assets::list(std::string_view pathStart) {
    const std::string start = lowerCase(pathStart);
    std::vector<AssetFile> found;
    for (const auto& [name, file] : library().files) {
        // This compares text, not folders: "T/Item" also finds "T/ItemIcon/Gold". End the start
        // with a slash to get one folder.
        if (name.starts_with(start)) found.push_back(file);
    }
    return found;
}

std::optional<std::string> Assets::text(std::string_view path) {
    constexpr std::string_view extensions[] = {".json", ".csv", ".txt"};
    const std::optional<AssetFile> file = find(path, extensions);
    return file ? std::optional(file->read()) : std::nullopt;
}

// A missing file is not cached, so each call looks again and may warn again. A file that is too
// large or damaged is cached as null, so its error is logged once and later calls quietly return
// null.
std::shared_ptr<void> Assets::detail::load(const std::type_info& type, std::string_view path,
                                           std::span<const std::string_view> extensions, Loader loader,
                                           bool warn) {
    const std::pair key{std::type_index(type), lowerCase(path)};
    if (const auto found = library().resources.find(key); found != library().resources.end())
        return found->second;
    const std::optional<AssetFile> file = find(path, extensions);
    if (!file) {
        if (warn) logWarning("missing resource \"{0}\" ({1})", path, typeName(type));
        return nullptr;
    }
    std::shared_ptr<void> resource;
    // Pictures and sounds are read by their own decoders, which would take in the whole of a huge file.
    if (const std::optional<std::string> fault = sizeFault(file->location, file->path + file->extension)) {
        logError("{0}", *fault);
        return library().resources[key] = resource;
    }
    try {
        // Holds while the loader runs. Under it, a key that names no field is an error and not
        // skipped.
        const StrictReading strict;
        resource = loader(*file);
    } catch (const std::exception& error) {
        logError("{0}{1}: {2}", file->path, file->extension, error.what());
    }
    return library().resources[key] = resource;
}

void Assets::releaseUnused() {
    // A count of 1 is the library's own reference. Null entries count 0 and go too, so a damaged
    // file is tried and reported again after this.
    std::erase_if(library().resources, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

ContentCheck::ContentCheck(std::string name, std::function<void()> check) {
    library().checks.emplace_back(std::move(name), std::move(check));
}

ContentCheckAlongside::ContentCheckAlongside(std::string name,
                                             std::function<std::vector<std::string>()> findFaults) {
    library().checksAlongside.emplace_back(std::move(name), std::move(findFaults));
}

// The result carries no news: it lets the call initialise a static variable, which is how a path
// gets noted before `main`.
bool detail::needFile(std::string_view path) {
    library().namedFiles.emplace_back(path);
    return true;
}

void ContentCheck::runAll() {
    const auto& alongside = library().checksAlongside;
    // Each thread writes only the slot of its own index, so no lock is needed. Both lists get
    // their full size before the first thread starts and must not grow afterwards. They are
    // declared before `threads`, so if something below throws, the threads are joined before the
    // slots are destroyed.
    std::vector<std::vector<std::string>> faultsAlongside(alongside.size());
    std::vector<std::exception_ptr> failuresAlongside(alongside.size());
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < alongside.size(); ++i) {
        threads.emplace_back([&, i] {
            try {
                faultsAlongside[i] = alongside[i].second();
            } catch (...) {
                // An exception that left the thread's function would end the program, so it is
                // kept and thrown again on the calling thread.
                failuresAlongside[i] = std::current_exception();
            }
        });
    }
    for (const AssetFile& file : Assets::list()) {
        if (Templates::isConcrete(file)) runLogged("the templates", [&] { Assets::loadTemplate(file.path); });
    }
    for (const std::string& path : library().namedFiles) {
        // `list` matches by the start of the name, so without this a file "UI/HostMessage" would
        // satisfy a need for "UI/Host". The extension does not matter.
        const auto sameFile = [&](const AssetFile& file) { return lowerCase(file.path) == lowerCase(path); };
        if (!std::ranges::any_of(Assets::list(path), sameFile))
            logError("{0} is missing, and the game loads it by that name", path);
    }
    for (const auto& [name, check] : library().checks) runLogged(name, check);
    // The slots may be read only from here on.
    threads.clear();  // joins them
    for (std::size_t i = 0; i < alongside.size(); ++i) {
        for (const std::string& fault : faultsAlongside[i]) logError("{0}", fault);
        if (failuresAlongside[i])
            runLogged(alongside[i].first, [&] { std::rethrow_exception(failuresAlongside[i]); });
    }
}

}  // namespace starwake
