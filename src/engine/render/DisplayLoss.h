#pragma once

#include <functional>
#include <string>

struct SDL_Window;

namespace starwake {

/// Watches for the display going away under the window: the display server ends, another program closes
/// the connection, or it destroys the window. None of these lets the frame loop go on, so `leave` is called
/// once, with what happened, to write what is owed and say so; then the program ends with a failure status.
class DisplayLoss {
public:
    using Leave = std::function<void(const std::string& what)>;

    /// Does nothing for a display that is not an X server.
    static void watch(SDL_Window* window);
    static void forget();
    static void setLeave(Leave leave);

    /// What happened, as `leave` is told it.
    static constexpr const char* connectionClosed = "the connection to the display was closed";
    static constexpr const char* windowClosed = "another program closed the window";
};

}  // namespace starwake
