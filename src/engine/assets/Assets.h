#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Node.h"

namespace starwake {

/// A file of the assets folder.
struct AssetFile {
    std::string path;       // inside the folder, without extension: "T/ItemIcon/Gold"
    std::string extension;  // ".svg"
    std::filesystem::path location;

    /// Throws for a file that cannot be read, or that is larger than any content file may be.
    std::string read() const;
};

/// A kind of resource, such as a picture or a sound. It says which files it is made from, and how:
///     static constexpr std::string_view extensions[] = {".svg", ".png"};
///     static std::shared_ptr<Picture> load(const AssetFile& file);  // throws for a damaged file
template <class T>
concept AssetType = requires(const AssetFile& file) {
    T::extensions;
    T::load(file);
};

/// A loaded resource, or none. As a template field it is written as its path.
template <class T>
using Asset = std::shared_ptr<T>;

/// Resources by path: without extension, ignoring case, and never outside the folder (such a path throws).
namespace Assets {

/// Throws when there is no such folder.
void setFolder(const std::filesystem::path& folder);
const std::filesystem::path& folder();
/// A second folder whose files are found first, for test content. It goes with the next `setFolder`.
void addFolder(const std::filesystem::path& folder);

std::optional<AssetFile> find(std::string_view path, std::span<const std::string_view> extensions);
/// The files below a path ("" for all), sorted.
std::vector<AssetFile> list(std::string_view pathStart = {});

/// The most bytes that a content file may hold. The largest piece of music is under half a megabyte; a file
/// of gigabytes is damage, and reading it whole would only run the game out of memory.
constexpr std::uintmax_t largestFile = 64 * 1024 * 1024;
/// Why the file at `location`, shown as `name`, is too large to be read, or nothing when it is not.
std::optional<std::string> sizeFault(const std::filesystem::path& location, std::string_view name);

/// A .json, .csv or .txt file as it stands, or nothing.
std::optional<std::string> text(std::string_view path);

/// The template's root, outside the scene, to be read or cloned. None when there is no such file; a faulty
/// one throws an error that names file and key.
Handle<Node> findTemplate(std::string_view path);
/// The same, but a missing file throws too.
Handle<Node> loadTemplate(std::string_view path);

namespace detail {
using Loader = std::shared_ptr<void> (*)(const AssetFile&);
std::shared_ptr<void> load(const std::type_info& type, std::string_view path,
                           std::span<const std::string_view> extensions, Loader loader, bool warn);
}  // namespace detail

enum class IfMissing { Warn, Silent };

/// Loaded once and shared. A missing file reads as none with a warning; a damaged one as none with an
/// error that names it.
template <AssetType T>
Asset<T> load(std::string_view path, IfMissing ifMissing = IfMissing::Warn) {
    const detail::Loader loader = [](const AssetFile& file) -> std::shared_ptr<void> {
        return T::load(file);
    };
    return std::static_pointer_cast<T>(
        detail::load(typeid(T), path, T::extensions, loader, ifMissing == IfMissing::Warn));
}

/// Forgets the resources that nothing else refers to.
void releaseUnused();

}  // namespace Assets

/// Clones the template at `path` into the scene.
inline Handle<Node> spawn(std::string_view path, Handle<Node> parent = {}) {
    return Assets::loadTemplate(path)->clone(parent);
}

/// A path written out whole in the code, as a template argument.
template <std::size_t Size>
struct PathText {
    char text[Size];
    constexpr PathText(const char (&path)[Size]) { std::copy_n(path, Size, text); }
};

namespace detail {
/// Adds to the paths of which the content check wants a file.
bool needFile(std::string_view path);

template <PathText path>
struct NeededFile {
    static inline const bool noted = needFile(path.text);
};
}  // namespace detail

/// A path that the code loads by its whole name: `spawn(named<"UI/HostMessage">())`. Every path named so is
/// known before the game starts, and the content check refuses content without a file at it.
template <PathText path>
std::string_view named() {
    static_cast<void>(detail::NeededFile<path>::noted);
    return path.text;
}

/// Declared at namespace scope, adds to the content check, which passes when nothing logs a warning or an
/// error or throws: `const ContentCheck skills("skill tables", checkSkillTables);`
struct ContentCheck {
    ContentCheck(std::string name, std::function<void()> check);

    /// Loads every template, then runs the added checks.
    static void runAll();
};

}  // namespace starwake
