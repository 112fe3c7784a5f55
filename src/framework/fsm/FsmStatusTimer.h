#pragma once

#include <string>

namespace starwake {

/// Work that a state repeats at an interval, on whatever clock the state passes. Missed runs are not caught
/// up, and nothing happens while the game is paused.
class FsmStatusTimer {
public:
    std::string id;
    std::string name;
    float interval;         // seconds
    float LastRunTime = 0;  // 0 until the first tick
    bool cdAtStart;         // the first run waits one interval

    virtual ~FsmStatusTimer() = default;

    virtual void Run() = 0;
    /// Gets the seconds until the next run.
    virtual void OnUpdate(float toNextTimeLen) {}

    void tick(float now);

protected:
    FsmStatusTimer(std::string id, std::string name, float interval, bool cdAtStart = false)
        : id(std::move(id)), name(std::move(name)), interval(interval), cdAtStart(cdAtStart) {}
};

}  // namespace starwake
