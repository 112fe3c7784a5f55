#pragma once

#include "engine/scene/Component.h"

namespace starwake {

/// The engine's side of routines and delayed calls.
struct Routines {
    /// Resumes, in the order they were started, the routines whose wait ends at this point of the frame.
    /// `Kind::Frame` stands for the timed waits too.
    static void resume(Wait::Kind point);
    static void runDueCalls();
    static void reset();

    static RoutineId start(Component& owner, Routine routine, std::shared_ptr<void> captures);
    static void advance(detail::RunningRoutine& routine);
    static void finish(detail::RunningRoutine& routine);
};

}  // namespace starwake
