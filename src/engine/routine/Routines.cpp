/*
 * Runs coroutines and timed calls on behalf of components. `start` adds a record to one list and
 * `advance` resumes its innermost frame until it waits or ends. An awaited routine goes on the
 * record's stack, so one loop drives the whole chain. `resume` later walks the list at each point
 * of the frame and erases ended records, which `finish` has only emptied. Delayed calls sit in a
 * map beside it, and both draw ids from one rising counter.
 */
#include "engine/routine/Routines.h"

#include <list>
#include <map>

#include "engine/scene/Node.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"

namespace starwake {

/// A started routine with those that it is awaiting.
struct detail::RunningRoutine {
    std::uint64_t id = 0;
    Component* owner = nullptr;  // null once it has ended
    std::shared_ptr<void> captures;
    Routine root;
    // Handles only: `root` owns the outermost frame, and destroying that takes the nested ones
    // with it.
    std::vector<Routine::Frame> stack;  // innermost last; each frame owns the next
    bool waiting = false;
    bool executing = false;
    Wait::Kind kind = Wait::Kind::Frame;
    double due = 0;
    // The clock's frame when the wait began; `isDue` refuses to end a timed or next-frame wait
    // within it.
    std::int64_t frame = 0;

    void push(Routine::Frame inner) {
        inner.promise().running = this;
        stack.push_back(inner);
    }
    void begin(Routine routine) {
        root = std::move(routine);
        if (root.frame_) push(root.frame_);
    }
};

namespace {

using detail::RunningRoutine;

/// Covers the rounding of a float duration, so that a wait of 0.1 s is 6 frames and not 7.
constexpr double slack = 1e-5;

struct DelayedCall {
    Handle<Component> owner;
    double due;
    float interval;  // 0 for a single call
    std::shared_ptr<std::function<void()>> call;
};

// A list, because promises and the owners' `routines_` point at the records, which must not move
// as others are added.
auto& running = *new std::list<RunningRoutine>;
auto& delayedCalls = *new std::map<std::uint64_t, DelayedCall>;
std::uint64_t lastId = 0;

// Fixed-step and end-of-frame waits match their own point alone; the rest are tested at
// `Kind::Frame`. A wait of 0.1 s begun at scaled time 2.0 is due at 2.1, and `slack` lets a clock
// reading 2.099995 pass.
bool isDue(const RunningRoutine& routine, Wait::Kind point) {
    using Kind = Wait::Kind;
    if (routine.kind == Kind::FixedStep || routine.kind == Kind::EndOfFrame) return routine.kind == point;
    if (point != Kind::Frame || routine.frame == engineClock.frame) return false;
    if (routine.kind == Kind::Frame) return true;
    return (routine.kind == Kind::Seconds ? engineClock.scaled : engineClock.real) + slack >= routine.due;
}

}  // namespace

// Only notes the wait. Control then returns to the loop in `advance`, which stops on `waiting`.
void Routine::Suspension::await_suspend(Frame frame) const {
    RunningRoutine& routine = *frame.promise().running;
    routine.waiting = true;
    routine.kind = wait.kind;
    routine.frame = engineClock.frame;
    routine.due = (wait.kind == Wait::Kind::Seconds ? engineClock.scaled : engineClock.real) + wait.seconds;
}

void Routine::Nesting::await_suspend(Frame outer) const {
    // `waiting` stays false, so the loop in `advance` goes straight on with the inner frame, now
    // on top.
    outer.promise().running->push(inner);
}

// Runs when the outer frame is resumed after the inner one is done, and so carries an exception
// one level up at a time.
void Routine::Nesting::await_resume() const {
    if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
}

RoutineId Routines::start(Component& owner, Routine routine, std::shared_ptr<void> captures) {
    if (!owner.node().activeInTree()) {
        logWarning("{0} cannot run a routine on the inactive node {1}", owner.className(),
                   owner.node().path());
        return {};
    }
    RunningRoutine& started = running.emplace_back();
    started.id = ++lastId;
    started.owner = &owner;
    started.captures = std::move(captures);
    started.begin(std::move(routine));
    // Listed before its first run, so that the routine can already find and stop itself there.
    owner.routines_.push_back(&started);
    advance(started);
    // The record is still there if the routine has already ended, since `finish` does not erase
    // it.
    return {started.id};
}

void Routines::advance(RunningRoutine& routine) {
    // Taken first, because a routine that stops itself clears `owner` while it runs.
    const ClassInfo& ownerClass = routine.owner->classInfo();
    routine.executing = true;
    routine.waiting = false;
    while (!routine.waiting && !routine.stack.empty()) {
        const Routine::Frame frame = routine.stack.back();
        frame.resume();
        // Not done means that it has either begun a wait or pushed an inner routine; the loop
        // condition tells which.
        if (!frame.done()) continue;
        routine.stack.pop_back();
        // Only the outermost error is logged here; an inner one is rethrown in its awaiter, which
        // may catch it.
        if (routine.stack.empty() && frame.promise().error) {
            runLogged("a routine of " + ownerClass.name,
                      [&] { std::rethrow_exception(frame.promise().error); });
        }
    }
    routine.executing = false;
    if (routine.stack.empty() || !routine.owner) finish(routine);
}

void Routines::finish(RunningRoutine& routine) {
    if (routine.owner) std::erase(routine.owner->routines_, &routine);
    routine.owner = nullptr;
    // One that is executing keeps its frames until it next waits.
    if (routine.executing) return;
    routine.stack.clear();
    // Destroys the frames before the captures, which the destructors of a coroutine's locals may
    // still use.
    routine.root = {};
    routine.captures.reset();
}

void Routines::resume(Wait::Kind point) {
    // Ids rise along the list, so the walk ends at the first routine started during this pass.
    const std::uint64_t newest = lastId;
    for (auto routine = running.begin(); routine != running.end() && routine->id <= newest;) {
        if (routine->owner && isDue(*routine, point)) advance(*routine);
        // The iterator is still valid after `advance`, which may append records but erases none.
        routine = routine->owner ? std::next(routine) : running.erase(routine);
    }
}

void Routines::runDueCalls() {
    // Due calls are collected before any runs, since a call may add or cancel entries of the map.
    std::vector<std::pair<double, std::uint64_t>> due;
    std::erase_if(delayedCalls, [](const auto& entry) { return !entry.second.owner; });
    for (const auto& [id, call] : delayedCalls) {
        if (call.due <= engineClock.scaled + slack) due.emplace_back(call.due, id);
    }
    // By due time, then by id, so that calls due together run in the order they were made.
    std::ranges::sort(due);
    for (const auto& [time, id] : due) {
        const auto entry = delayedCalls.find(id);
        if (entry == delayedCalls.end()) continue;
        // The copy shares the function and keeps it alive if the call cancels itself.
        const DelayedCall call = entry->second;
        if (call.interval > 0) {
            // Counts from the due time and not from now, so that the interval does not drift. Due
            // at 1.0 with interval 0.5 and the clock at 2.2, it runs once and is next due at 1.5,
            // which the next pass catches up.
            entry->second.due += call.interval;
        } else {
            delayedCalls.erase(entry);
        }
        runLogged("a delayed call of " + call.owner->className(), *call.call);
    }
}

void Routines::reset() {
    running.clear();
    delayedCalls.clear();
}

RoutineId Component::run(Routine routine) {
    return Routines::start(*this, std::move(routine), nullptr);
}

RoutineId Component::run(std::function<Routine()> body) {
    const auto kept = std::make_shared<std::function<Routine()>>(std::move(body));
    // Calls the kept copy: a lambda's coroutine reads its captures from the closure object, which
    // must stay in place until the routine ends.
    return Routines::start(*this, (*kept)(), kept);
}

void Component::stopRoutine(RoutineId routine) {
    // The id of an ended routine is no longer in the list, so stopping it again does nothing.
    const auto found = std::ranges::find(routines_, routine.value, &RunningRoutine::id);
    if (found != routines_.end()) Routines::finish(**found);
}

void Component::stopAllRoutines() {
    while (!routines_.empty()) Routines::finish(*routines_.back());
}

bool Component::isRunning(RoutineId routine) const {
    return std::ranges::find(routines_, routine.value, &RunningRoutine::id) != routines_.end();
}

CallId Component::callAfter(float seconds, std::function<void()> call) {
    return callEvery(seconds, 0, std::move(call));
}

CallId Component::callEvery(float firstDelay, float interval, std::function<void()> call) {
    delayedCalls[++lastId] = {this, engineClock.scaled + firstDelay, interval,
                              std::make_shared<std::function<void()>>(std::move(call))};
    return {lastId};
}

void Component::cancelCall(CallId call) {
    delayedCalls.erase(call.value);
}

void Component::cancelAllCalls() {
    std::erase_if(delayedCalls, [this](const auto& entry) { return entry.second.owner == this; });
}

}  // namespace starwake
