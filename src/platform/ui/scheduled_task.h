#pragma once

#include <memory>

namespace Kestrava::Engine {

namespace Ui {
struct Task;
}

/// Controls a step that an element has scheduled. The step belongs to the element: dropping this handle does not
/// stop it, and every call is harmless on an empty handle or once the step is gone.
class ScheduledTask {
public:
    ScheduledTask() = default;
    explicit ScheduledTask(std::weak_ptr<Ui::Task> task) : _task(std::move(task)) {}

    void Pause() const;
    /// Goes on after a pause; a step that became due meanwhile runs on the next tick.
    void Resume() const;
    /// Ends it for good. Safe from inside the step.
    void Cancel() const;
    /// Neither paused, cancelled nor finished.
    bool IsActive() const;

private:
    std::weak_ptr<Ui::Task> _task;
};

} // namespace Kestrava::Engine
