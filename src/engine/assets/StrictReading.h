#pragma once

#include <utility>

namespace starwake {

/// While one exists, records refuse the members that they do not declare, as templates always do. Resources
/// are read this way, so that a misspelt key is an error instead of a default that nobody asked for.
class StrictReading {
public:
    StrictReading() = default;
    StrictReading(const StrictReading&) = delete;
    ~StrictReading() { active_ = wasActive_; }

    static bool isActive() { return active_; }

private:
    static inline bool active_ = false;
    const bool wasActive_ = std::exchange(active_, true);
};

}  // namespace starwake
