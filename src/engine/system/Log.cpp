#include "engine/system/Log.h"

#include <fmt/format.h>

#include "engine/scene/Signal.h"

namespace starwake::Log {

namespace {

LogLevel printLevel = LogLevel::Warning;
bool notifying = false;

Signal<const LogEntry&>& listeners() {
    static auto& signal = *new Signal<const LogEntry&>;  // never freed: static destructors may log
    return signal;
}

}  // namespace

void write(LogLevel level, std::string text, std::string origin) {
    const LogEntry entry{level, std::move(text), std::move(origin)};
    if (level >= printLevel) {
        constexpr const char* names[] = {"info", "warning", "error", "exception"};
        const std::string line = fmt::format("{}: {}{}\n", names[static_cast<int>(level)], entry.text,
                                             entry.origin.empty() ? "" : " (in " + entry.origin + ")");
        std::fputs(line.c_str(), stderr);
    }
    if (notifying) return;
    notifying = true;
    runLogged("a log listener", [&] { listeners()(entry); });
    notifying = false;
}

void setPrintLevel(LogLevel level) {
    printLevel = level;
}
int addListener(std::function<void(const LogEntry&)> listener) {
    return listeners().add(std::move(listener));
}
void removeListener(int id) {
    listeners().remove(id);
}

}  // namespace starwake::Log
