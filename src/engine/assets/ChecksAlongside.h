#pragma once

#include <functional>
#include <string>
#include <vector>

namespace starwake {

/// Declared at namespace scope, adds a part of the content check that only reads files and touches nothing
/// else of the engine, and answers its faults. It runs on a thread of its own alongside the other checks,
/// and its faults are logged as errors after theirs: the game runs the check at every start, and decoding
/// every sound there, after the rest, would double the time.
struct ContentCheckAlongside {
    ContentCheckAlongside(std::string name, std::function<std::vector<std::string>()> findFaults);
};

}  // namespace starwake
