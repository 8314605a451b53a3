#pragma once

#include "platform/scene/routine.h"

#include <vector>

namespace Kestrava::Engine {

class Time;

/// A started routine: the stack of it and those it awaits, and what the innermost one is waiting for.
class RunningRoutine {
public:
    RunningRoutine(Routine routine, const Time& time);
    ~RunningRoutine() { Stop(); }

    bool IsRunning() const { return !_stopped; }
    bool IsDueThisFrame() const;
    bool WaitsForPhysics() const { return !_stopped && _wait.kind == RoutineWait::Kind::PhysicsStep; }

    /// Runs up to the next wait. An exception that no routine catches is logged and ends them all.
    void Resume();
    void Stop();

private:
    friend struct Routine::promise_type;

    void Enter(Routine routine);
    void Leave();
    void Await(RoutineWait wait);

    const Time& _time;
    std::vector<Routine> _stack;
    std::exception_ptr _error; ///< On its way from a nested routine to the one that awaits it.
    RoutineWait _wait;
    double _dueTime = 0;
    std::int64_t _waitFrame = 0;
    bool _waiting = false;
    bool _executing = false;
    bool _stopped = false;
};

} // namespace Kestrava::Engine
