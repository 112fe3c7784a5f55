/*
 * Builds each entry once, prints it to stderr if level and filter allow, then hands it to the
 * listeners whether or not it was printed. Only the printed line is made printable; filter and
 * listeners see the text as it was logged. The state is global and has no lock.
 */
#include "engine/system/Log.h"

#include <fmt/format.h>

#include "engine/scene/Signal.h"

namespace starwake::Log {

namespace {

LogLevel printLevel = LogLevel::Warning;
std::function<bool(const LogEntry&)> printFilter;
bool notifying = false;

Signal<const LogEntry&>& listeners() {
    static auto& signal = *new Signal<const LogEntry&>;  // never freed: static destructors may log
    return signal;
}

/// A log line never carries raw bytes from a damaged file to the terminal, and a NUL does not end it early.
std::string printable(std::string_view text) {
    // Splitting first keeps the line breaks of a text with several lines; only the rest of each
    // line is replaced.
    std::vector<std::string> lines = split(text, '\n');
    for (std::string& line : lines) line = printableText(line, std::string::npos);
    return join(lines, "\n");
}

}  // namespace

void write(LogLevel level, std::string text, std::string origin) {
    const LogEntry entry{level, std::move(text), std::move(origin)};
    if (level >= printLevel && (!printFilter || printFilter(entry))) {
        constexpr const char* names[] = {"info", "warning", "error", "exception"};
        const std::string line =
            fmt::format("{}: {}{}\n", names[static_cast<int>(level)], printable(entry.text),
                        entry.origin.empty() ? "" : " (in " + printable(entry.origin) + ")");
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // Ends the recursion when a listener logs, or throws and runLogged() writes the exception
    // through here: that inner entry has been printed by now and goes no further.
    if (notifying) return;
    notifying = true;
    runLogged("a log listener", [&] { listeners()(entry); });
    notifying = false;
}

void setPrintLevel(LogLevel level) {
    printLevel = level;
}
void setPrintFilter(std::function<bool(const LogEntry&)> filter) {
    printFilter = std::move(filter);
}
int addListener(std::function<void(const LogEntry&)> listener) {
    return listeners().add(std::move(listener));
}
void removeListener(int id) {
    listeners().remove(id);
}

}  // namespace starwake::Log
