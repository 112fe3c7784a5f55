#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/system/Strings.h"

namespace starwake {

enum class LogLevel { Info, Warning, Error, Exception, Off };

struct LogEntry {
    LogLevel level;
    std::string text;
    std::string origin;  // of an exception: the hook, routine or callback that it ended
};

/// The engine's log. Every entry goes to the listeners; those at or above the print level also to stderr,
/// unless the print filter turns them away.
namespace Log {
void write(LogLevel level, std::string text, std::string origin = {});
void setPrintLevel(LogLevel level);
/// Answers whether an entry may be printed; without one, all may.
void setPrintFilter(std::function<bool(const LogEntry&)> filter);
/// An entry logged by a listener is printed but not passed to the listeners again.
int addListener(std::function<void(const LogEntry&)> listener);
void removeListener(int id);
}  // namespace Log

template <class... Arguments>
void logInfo(std::string_view pattern, const Arguments&... arguments) {
    Log::write(LogLevel::Info, formatText(pattern, arguments...));
}

template <class... Arguments>
void logWarning(std::string_view pattern, const Arguments&... arguments) {
    Log::write(LogLevel::Warning, formatText(pattern, arguments...));
}

template <class... Arguments>
void logError(std::string_view pattern, const Arguments&... arguments) {
    Log::write(LogLevel::Error, formatText(pattern, arguments...));
}

/// Throws a `std::runtime_error` with the formatted text.
template <class... Arguments>
[[noreturn]] void fail(std::string_view pattern, const Arguments&... arguments) {
    throw std::runtime_error(formatText(pattern, arguments...));
}

/// Runs `call`; an exception goes to the log and ends only this call. Answers whether it ran through.
template <class Call>
bool runLogged(std::string_view origin, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Log::write(LogLevel::Exception, error.what(), std::string(origin));
        return false;
    }
}

}  // namespace starwake
