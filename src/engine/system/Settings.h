#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace starwake {

/// The device's key-value store for texts and integers. Changes stay in memory until `flush`, which
/// writes all of them or none. While no file is open the store works in memory alone.
class Settings {
public:
    /// Reads the store in `file`, creating it when absent. Throws, and leaves the file as it is, when
    /// it is damaged or cannot be written.
    static void open(const std::filesystem::path& file);
    /// Forgets the file and every value, flushed or not.
    static void close();

    static bool has(std::string_view key);
    /// The getters answer `fallback` for a missing key and for a value of the other kind.
    static std::string getText(std::string_view key, std::string_view fallback = {});
    static int getInt(std::string_view key, int fallback = 0);

    static void setText(std::string_view key, std::string text);
    static void setInt(std::string_view key, int number);
    static void remove(std::string_view key);
    static void removeAll();

    /// Writes the changes in one transaction. Throws when that fails; the next flush tries them again.
    static void flush();
};

}  // namespace starwake
