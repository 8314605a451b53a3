#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace Kestrava::Engine {

class RunningRoutine;

/// What a routine can wait for, besides another routine.
struct RoutineWait {
    enum class Kind { Frame, PhysicsStep, GameSeconds, RealSeconds };

    Kind kind = Kind::Frame;
    double seconds = 0;
};

/// Frames go on while game time is frozen.
inline RoutineWait NextFrame() {
    return {RoutineWait::Kind::Frame};
}

/// Resumes after the next physics step has been solved.
inline RoutineWait NextPhysicsStep() {
    return {RoutineWait::Kind::PhysicsStep};
}

/// Game time; at least one frame.
inline RoutineWait WaitSeconds(double seconds) {
    return {RoutineWait::Kind::GameSeconds, seconds};
}

/// Real time; at least one frame.
inline RoutineWait WaitRealSeconds(double seconds) {
    return {RoutineWait::Kind::RealSeconds, seconds};
}

/// Work that spans frames, written as a coroutine. It does nothing until a component starts it or another routine
/// awaits it; entering and leaving an awaited routine costs no frame.
///
/// Take parameters by value, and never make one from a lambda with captures: those die before the routine does.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    /// Suspends a routine and lets its runner decide what runs next.
    struct Pause : std::suspend_always {
        std::exception_ptr* nestedError = nullptr;
        void await_resume() const;
    };

    struct promise_type {
        RunningRoutine* runner = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        Pause await_transform(RoutineWait wait);
        Pause await_transform(Routine&& nested);
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine)
            _coroutine.destroy();
    }

private:
    friend class RunningRoutine;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// Refers to a started routine. Dropping the handle does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// Stops the routine with those it awaits. Called from inside, it takes hold at the routine's next co_await.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> _routine;
};

} // namespace Kestrava::Engine
