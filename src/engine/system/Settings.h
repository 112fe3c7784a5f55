#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace starwake {

/// The device's key-value store for texts and integers. Changes stay in memory until `flush`, which
/// writes all of them or none. While no file is open the store works in memory alone.
///
/// A write that fails (the file held by another process, a full disk, a folder made read-only) never
/// throws: the changes stay owed, in memory, and are written by the next flush or by the retry that runs
/// every few seconds while anything is owed. Later changes join them, so the newest values are written.
/// A file deleted, replaced, emptied or cut short while the store is open is noticed at the next write,
/// which then opens the path afresh and writes every value, not only the changed ones.
class Settings {
public:
    /// Reads the store in `file`, creating it when absent. A damaged file is kept under another name (see
    /// `setAside`) and a fresh store takes its place. Throws, and leaves the file as it is, when it cannot
    /// be read or written.
    static void open(const std::filesystem::path& file);
    /// Where the last `open` or write kept a damaged file; empty when it found none.
    static std::filesystem::path setAside();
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

    /// Writes the changes in one transaction, waiting a moment for a file that another process holds.
    /// Answers whether it did; when not, the changes are owed.
    static bool flush();
    /// For the end of a run: tries the owed changes until they are written or `seconds` have passed.
    static bool flushWithin(float seconds);
    /// True from a flush that failed until the changes are written.
    static bool owed();
    /// Why the last write failed, while anything is owed.
    static std::string failure();
    /// Whether the file that took the last write is still where it was, so that what it holds is kept.
    static bool earlierKept();
};

}  // namespace starwake
