/*
 * Runs a routine and those it awaits as one stack of coroutines. A co_await passes through
 * await_transform, which either records a wait or pushes the nested routine, and then suspends
 * back into the loop in Resume. That loop goes on with the innermost routine until one waits, all
 * have ended or the whole is stopped.
 */
#include "platform/scene/running_routine.h"

#include "base/log.h"
#include "platform/scene/time.h"

namespace Kestrava::Engine {
namespace {

void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error("A routine failed: {}", error.what());
    }
}

} // namespace

void Routine::Pause::await_resume() const {
    // Throws a nested routine's failure at the co_await that awaited it. Taking the error out
    // means that Resume does not log one that is caught there.
    if (nestedError && *nestedError)
        std::rethrow_exception(std::exchange(*nestedError, nullptr));
}

Routine::Pause Routine::promise_type::await_transform(RoutineWait wait) {
    runner->Await(wait);
    return {};
}

Routine::Pause Routine::promise_type::await_transform(Routine&& nested) {
    runner->Enter(std::move(nested));
    return {{}, &runner->_error};
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto routine = std::exchange(_routine, {}).lock())
        routine->Stop();
}

RunningRoutine::RunningRoutine(Routine routine, const Time& time) : _time(time) {
    Enter(std::move(routine));
}

bool RunningRoutine::IsDueThisFrame() const {
    // A wait begun in this frame is never due in it, so even WaitSeconds(0) takes one frame.
    if (_stopped || _time.FrameNumber() <= _waitFrame)
        return false;
    switch (_wait.kind) {
    case RoutineWait::Kind::Frame:
        return true;
    case RoutineWait::Kind::GameSeconds:
        return _time.Now() >= _dueTime;
    case RoutineWait::Kind::RealSeconds:
        return _time.RealNow() >= _dueTime;
    // Scene::Step resumes these by way of WaitsForPhysics.
    case RoutineWait::Kind::PhysicsStep:
        break;
    }
    return false;
}

void RunningRoutine::Resume() {
    _executing = true;
    _waiting = false;
    while (!_stopped && !_waiting && !_stack.empty()) {
        // A copy, since the coroutine may enter a nested one and make the stack reallocate while
        // it runs.
        const Routine::Coroutine innermost = _stack.back()._coroutine;
        innermost.resume();
        if (innermost.done())
            Leave();
    }
    _executing = false;
    // Still set only if no awaiting routine has taken it.
    if (_error)
        LogFailure(std::exchange(_error, nullptr));
    if (_stopped || _stack.empty())
        Stop();
}

void RunningRoutine::Stop() {
    // A coroutine must not be destroyed while it runs. A call from inside only sets the flag, and
    // Resume calls again to free the stack once control is back.
    _stopped = true;
    // Innermost first, since it may refer to the locals of those that await it.
    while (!_executing && !_stack.empty()) {
        const Routine dying = std::move(_stack.back());
        _stack.pop_back();
    }
}

void RunningRoutine::Enter(Routine routine) {
    routine._coroutine.promise().runner = this;
    _stack.push_back(std::move(routine));
}

void RunningRoutine::Leave() {
    // Read before the pop, which destroys the promise along with its coroutine.
    _error = _stack.back()._coroutine.promise().error;
    _stack.pop_back();
}

void RunningRoutine::Await(RoutineWait wait) {
    _wait = wait;
    _waiting = true;
    _waitFrame = _time.FrameNumber();
    // A wait of 0.5 s begun at 2.0 is due at 2.5 on the same clock that IsDueThisFrame reads.
    _dueTime = (wait.kind == RoutineWait::Kind::RealSeconds ? _time.RealNow() : _time.Now()) + wait.seconds;
}

} // namespace Kestrava::Engine
