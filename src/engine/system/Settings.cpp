#include "engine/system/Settings.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <variant>

#include "engine/system/DateTime.h"
#include "engine/system/FolderLock.h"
#include "engine/system/Frame.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace starwake {
namespace {

constexpr int openingWaitMilliseconds = 2000;
// A save in play waits no longer than a few frames for a file that another process holds; the retries
// while anything is owed do not wait at all, so that they never stall the game.
constexpr int flushWaitMilliseconds = 100;
constexpr int retryWaitMilliseconds = 0;
constexpr float retrySeconds = 5;  // real time between retries while anything is owed
constexpr auto finalAttemptPause = std::chrono::milliseconds(250);
constexpr std::uintmax_t databaseHeaderBytes = 100;

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

/// A failure of the file, with SQLite's extended result code (0 when the fault was found by other means).
struct StoreError : std::runtime_error {
    StoreError(const std::string& text, int code) : std::runtime_error(text), code(code) {}
    int code;
};

/// The file holds something other than a whole store: it is kept aside and a fresh one is made.
bool isDamage(int code) {
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

/// The file was deleted, replaced, emptied or cut short while the store had it open. The statements are
/// fixed, so a plain error means that the table has gone with the file's contents.
bool isChangedFile(int code) {
    return code == SQLITE_READONLY_DBMOVED || isDamage(code) || (code & 0xff) == SQLITE_ERROR ||
           (code & 0xff) == SQLITE_SCHEMA;
}

/// Which file a path names now: another inode, or none, means that the file was deleted or replaced.
std::optional<std::pair<dev_t, ino_t>> identity(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return std::pair{status.st_dev, status.st_ino};
}

/// The file behind the store: one table, `settings(key, value)`.
class Database {
public:
    Database(const std::filesystem::path& file, int lockWaitMilliseconds) : file_(file) {
        // SQLite would take a one-byte stump for an empty file and write over it.
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(file, missing);
        if (!missing && size > 0 && size < databaseHeaderBytes) fail("the file is cut short", SQLITE_CORRUPT);

        sqlite3* handle = nullptr;
        const int result = sqlite3_open(file.c_str(), &handle);
        handle_.reset(handle);
        if (handle) sqlite3_extended_result_codes(handle, 1);
        check(result);
        if (sqlite3_db_readonly(handle, "main") == 1) fail("the file cannot be written");
        waitForLocks(lockWaitMilliseconds);

        const Statement integrity = prepare("PRAGMA quick_check(1)");
        if (!step(integrity) || columnText(integrity, 0) != "ok") fail("the file is damaged", SQLITE_CORRUPT);
        sqlite3_reset(integrity.get());

        execute("PRAGMA secure_delete = ON");  // a deleted account leaves nothing in the file
        execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value)");
        // A write that changes nothing: it shows now, not at the first save, whether writing works.
        execute("BEGIN IMMEDIATE; PRAGMA user_version = 0; ROLLBACK");
        identity_ = identity(file);
    }

    /// False once the path names no file or another file than the one this store opened.
    bool stillInPlace() const { return identity_ && identity(file_) == identity_; }

    /// Whether the file is still the one this store opened and still holds a whole store: not emptied, cut
    /// short or damaged under the game, which only a write would otherwise find. A file that another process
    /// holds is judged by its header and its size alone.
    bool intact() {
        if (!stillInPlace()) return false;
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(file_, missing);
        if (missing || size < databaseHeaderBytes) return false;
        unsigned char header[databaseHeaderBytes] = {};
        {
            std::ifstream in(file_, std::ios::binary);
            if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
        }
        if (std::memcmp(header, "SQLite format 3", 16) != 0) return false;
        const auto number = [&](int at) {
            return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
                   std::uint32_t(header[at + 2]) << 8 | header[at + 3];
        };
        const std::uint32_t pageSize =
            header[16] == 0 && header[17] == 1 ? 65536 : header[16] << 8 | header[17];
        // The page count in the header holds only while the change counter matches the one beside it.
        if (number(24) == number(92) && std::uintmax_t(number(28)) * pageSize > size) return false;

        sqlite3_busy_timeout(handle_.get(), 0);
        sqlite3_stmt* raw = nullptr;
        bool whole = true;
        if (sqlite3_prepare_v2(handle_.get(), "PRAGMA quick_check(1)", -1, &raw, nullptr) == SQLITE_OK) {
            const Statement integrity(raw, sqlite3_finalize);
            const int result = sqlite3_step(integrity.get());
            if (result == SQLITE_ROW) {
                whole = columnText(integrity, 0) == "ok";
            } else {
                whole = (result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED;
            }
        } else {
            const int code = sqlite3_extended_errcode(handle_.get()) & 0xff;
            whole = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        }
        if (whole) {
            sqlite3_stmt* table = nullptr;
            const int result =
                sqlite3_prepare_v2(handle_.get(), "SELECT 1 FROM settings LIMIT 1", -1, &table, nullptr);
            sqlite3_finalize(table);
            whole = result == SQLITE_OK || (result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED;
        }
        return whole;
    }

    /// How long a write waits for a file that another process holds.
    void waitForLocks(int milliseconds) { sqlite3_busy_timeout(handle_.get(), milliseconds); }

    Values readAll() {
        Values values;
        const Statement rows = prepare("SELECT key, value FROM settings");
        while (step(rows)) {
            if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER) {
                values[columnText(rows, 0)] = sqlite3_column_int(rows.get(), 1);
            } else {
                values[columnText(rows, 0)] = columnText(rows, 1);
            }
        }
        return values;
    }

    /// Brings the rows of the `changed` keys in line with `values`; with `whole`, every row.
    void write(const Values& values, const Keys& changed, bool whole) {
        execute("BEGIN IMMEDIATE");
        try {
            if (whole) {
                execute("DELETE FROM settings");
                for (const auto& [key, value] : values) writeRow(key, &value);
            } else {
                for (const std::string& key : changed) {
                    const auto found = values.find(key);
                    writeRow(key, found == values.end() ? nullptr : &found->second);
                }
            }
            execute("COMMIT");
        } catch (...) {
            sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void writeRow(const std::string& key, const Value* value) {
        const Statement row = prepare(value ? "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)"
                                            : "DELETE FROM settings WHERE key = ?");
        bindText(row, 1, key);
        if (const auto* number = std::get_if<int>(value)) check(sqlite3_bind_int(row.get(), 2, *number));
        if (const auto* text = std::get_if<std::string>(value)) bindText(row, 2, *text);
        step(row);
    }

    [[noreturn]] void fail(const std::string& reason, int code = 0) const {
        throw StoreError("settings store " + file_.string() + ": " + reason, code);
    }

    void check(int result) const {
        if (result == SQLITE_OK) return;
        const int code = handle_ ? sqlite3_extended_errcode(handle_.get()) : result;
        fail(handle_ ? sqlite3_errmsg(handle_.get()) : sqlite3_errstr(result), code ? code : result);
    }

    void execute(const char* sql) { check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True while there is a row to read.
    bool step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
        return result == SQLITE_ROW;
    }

    void bindText(const Statement& statement, int place, const std::string& text) {
        check(sqlite3_bind_text64(statement.get(), place, text.data(), text.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));
    }

    static std::string columnText(const Statement& statement, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
    }

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
    std::optional<std::pair<dev_t, ino_t>> identity_;
};

struct Store {
    std::filesystem::path file;          // empty while the store works in memory alone
    std::unique_ptr<Database> database;  // none while the file must be opened afresh
    Values values;
    Keys changed;
    bool whole = false;        // every row is owed, not only the changed ones
    bool holdsRecord = false;  // the open file holds what was last written: it was not made afresh since
    std::string failure;       // empty while nothing is owed
    float nextRetry = 0;       // real time
    std::filesystem::path setAside;
};

Store& store() {
    static Store instance;
    return instance;
}

template <class T>
const T* find(std::string_view key) {
    const auto found = store().values.find(key);
    return found == store().values.end() ? nullptr : std::get_if<T>(&found->second);
}

void set(std::string_view key, Value value) {
    store().values.insert_or_assign(std::string(key), std::move(value));
    store().changed.emplace(key);
}

/// Renames a damaged file, with the SQLite files that belong to it, to a name with the date and time, so
/// that nothing in it is lost and a fresh file can take its place.
std::filesystem::path moveAside(const std::filesystem::path& file) {
    const std::string stamp = DateTime::now().format("yyyy-MM-dd-HHmmss");
    std::filesystem::path aside;
    for (int copy = 1;; ++copy) {
        aside = file;
        aside += ".damaged-" + stamp + (copy > 1 ? "-" + std::to_string(copy) : "");
        if (!std::filesystem::exists(aside)) break;
    }
    std::filesystem::rename(file, aside);
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path from = file, to = aside;
        from += companion;
        to += companion;
        std::error_code absent;
        std::filesystem::rename(from, to, absent);
    }
    logWarning("The settings store {0} is damaged; it is kept as {1} and a fresh one is made", file.string(),
               aside.string());
    return aside;
}

/// Opens the file, or a fresh one in place of a damaged file.
std::unique_ptr<Database> openFile(const std::filesystem::path& file, int lockWaitMilliseconds) {
    try {
        return std::make_unique<Database>(file, lockWaitMilliseconds);
    } catch (const StoreError& error) {
        if (!isDamage(error.code)) throw;
    }
    store().setAside = moveAside(file);
    return std::make_unique<Database>(file, lockWaitMilliseconds);
}

/// The file was deleted, replaced, emptied or cut short under the game: a fresh start on whatever the path
/// names now, which is given the whole record, since nothing that was written before can be counted on.
void reopen(int waitMilliseconds, const std::string& cause) {
    Store& current = store();
    if (current.database)
        logWarning("The settings store {0} {1}; it is opened afresh", current.file.string(), cause);
    current.database.reset();
    current.whole = true;
    current.holdsRecord = false;
    // The whole data folder may have gone: a new one is made, and held as the old one was.
    std::error_code absent;
    if (!std::filesystem::exists(current.file.parent_path(), absent))
        std::filesystem::create_directories(current.file.parent_path(), absent);
    if (!FolderLock::keep())
        throw StoreError("settings store " + current.file.string() + ": another program took the data folder",
                         0);
    current.database = openFile(current.file, waitMilliseconds);
}

/// One attempt at writing the changes; a failure leaves them owed.
bool write(int waitMilliseconds) {
    Store& current = store();
    if (current.file.empty() || (current.changed.empty() && !current.whole)) {
        current.changed.clear();
        current.failure.clear();
        return true;
    }
    try {
        if (!current.database) {
            reopen(waitMilliseconds, "");
        } else if (!current.database->stillInPlace()) {
            reopen(waitMilliseconds, "was deleted or replaced");
        }
        current.database->waitForLocks(waitMilliseconds);
        try {
            current.database->write(current.values, current.changed, current.whole);
        } catch (const StoreError& error) {
            if (!isChangedFile(error.code)) throw;
            reopen(waitMilliseconds, formatText("changed under the game ({0})", error.what()));
            current.database->write(current.values, current.changed, true);
        }
    } catch (const std::exception& error) {
        if (current.failure.empty())
            logWarning("{0}; the changes are kept and written as soon as the file takes them", error.what());
        current.failure = error.what();
        current.nextRetry = Time::real() + retrySeconds;
        return false;
    }
    if (!current.failure.empty()) logInfo("The settings store takes writes again; nothing is owed");
    current.changed.clear();
    current.whole = false;
    current.holdsRecord = true;
    current.failure.clear();
    return true;
}

void retryOwed() {
    if (Settings::owed() && Time::real() >= store().nextRetry) write(retryWaitMilliseconds);
}

// Before the host delivers its answers, which may save again.
const FrameHook retrying(FramePhase::Deliver, 15, retryOwed);
const FrameHook resetting(FramePhase::Reset, 120, Settings::close);

}  // namespace

void Settings::open(const std::filesystem::path& file) {
    close();
    // SQLite takes an empty file for a new store, but the game made this one and wrote to it: found empty
    // at the start, it lost everything it held, as a damaged file has, and is treated as one.
    std::error_code missing;
    if (std::filesystem::is_regular_file(file, missing) && std::filesystem::file_size(file, missing) == 0 &&
        !missing)
        store().setAside = moveAside(file);
    std::unique_ptr<Database> database = openFile(file, openingWaitMilliseconds);
    Values values;
    try {
        values = database->readAll();
    } catch (const StoreError& error) {
        if (!isDamage(error.code)) throw;
        database.reset();
        store().setAside = moveAside(file);
        database = std::make_unique<Database>(file, openingWaitMilliseconds);
    }
    store().values = std::move(values);
    store().database = std::move(database);
    store().file = file;
    store().holdsRecord = true;
}

void Settings::close() {
    store() = {};
}

std::filesystem::path Settings::setAside() {
    return store().setAside;
}

bool Settings::earlierKept() {
    return store().holdsRecord && store().database && store().database->intact();
}

bool Settings::has(std::string_view key) {
    return store().values.contains(key);
}

std::string Settings::getText(std::string_view key, std::string_view fallback) {
    const auto* text = find<std::string>(key);
    return text ? *text : std::string(fallback);
}

int Settings::getInt(std::string_view key, int fallback) {
    const int* number = find<int>(key);
    return number ? *number : fallback;
}

void Settings::setText(std::string_view key, std::string text) {
    set(key, std::move(text));
}

void Settings::setInt(std::string_view key, int number) {
    set(key, number);
}

void Settings::remove(std::string_view key) {
    if (store().values.erase(std::string(key)) > 0) store().changed.emplace(key);
}

void Settings::removeAll() {
    for (const auto& [key, value] : store().values) store().changed.insert(key);
    store().values.clear();
}

bool Settings::flush() {
    return write(flushWaitMilliseconds);
}

bool Settings::flushWithin(float seconds) {
    // A file emptied or cut short under the game lost what was written before, whether or not anything is
    // owed now: the last writes give it the whole record again.
    Store& current = store();
    if (current.database && current.holdsRecord && !current.database->intact()) {
        logWarning("The settings store {0} changed under the game; the whole record is written again",
                   current.file.string());
        current.holdsRecord = false;
        current.whole = true;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (write(static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, flushWaitMilliseconds * 5))))
            return true;
        if (std::chrono::steady_clock::now() + finalAttemptPause >= deadline) return false;
        std::this_thread::sleep_for(finalAttemptPause);
    }
}

bool Settings::owed() {
    return !store().failure.empty();
}

std::string Settings::failure() {
    return store().failure;
}

}  // namespace starwake
