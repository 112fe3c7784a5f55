#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace starwake {

namespace detail {
struct RunningRoutine;
}

/// What a routine waits for; made by `nextFrame` and its kin below.
struct Wait {
    enum class Kind { Frame, FixedStep, EndOfFrame, Seconds, RealSeconds };
    Kind kind = Kind::Frame;
    float seconds = 0;
};

/// A function that continues over frames. It does nothing until a component runs it (`Component::run`) or
/// another routine awaits it; an awaited routine starts at once, and passes its exception to the awaiter.
/// Take parameters by value: a reference dangles after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Suspension {
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Frame frame) const;
        void await_resume() const noexcept {}
    };

    struct Nesting {
        Frame inner;
        bool await_ready() const noexcept { return !inner; }
        void await_suspend(Frame outer) const;
        void await_resume() const;
    };

    struct promise_type {
        detail::RunningRoutine* running = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        Suspension await_transform(Wait wait) { return {wait}; }
        Nesting await_transform(const Routine& inner) { return {inner.frame_}; }
    };

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// False for a routine with nothing to do.
    explicit operator bool() const { return static_cast<bool>(frame_); }

private:
    friend detail::RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Also passes at time scale 0.
inline Wait nextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait nextFixedStep() {
    return {Wait::Kind::FixedStep};
}
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Scaled time. Like `waitRealSeconds`, it waits at least one frame.
inline Wait waitSeconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait waitRealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// Names a started routine, to stop it. The default names none.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

/// Names a delayed call, to cancel it. The default names none.
struct CallId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

}  // namespace starwake
