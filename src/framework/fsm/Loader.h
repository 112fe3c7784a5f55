#pragma once

#include <functional>

#include "engine/Core.h"

namespace starwake {

/// A loading step. It is kept alive until its routine has finished, so it may be a coroutine lambda.
using EvtLoader = std::function<Routine()>;

/// Runs loading steps one after another and reports each on the global topic. A step that throws ends the
/// run and leaves the loader marked as busy.
class Loader : public Component {
public:
    std::vector<EvtLoader> taskList;
    bool isTasking = false;

    /// A step added during a run joins that run.
    void AddTask(EvtLoader step) { taskList.push_back(std::move(step)); }
    /// Throws while a run is under way.
    void StartActions();

private:
    Routine runTasks();
};

/// Runs routines for the game states, which are not components.
class Runner : public Component {
public:
    RoutineId Run(Routine routine) { return run(std::move(routine)); }
    RoutineId Run(std::function<Routine()> body) { return run(std::move(body)); }
};

}  // namespace starwake
