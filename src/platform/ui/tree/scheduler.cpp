/*
 * Runs the delayed and repeating steps that nodes own. Adopt fixes when a node's tasks are due and
 * lists them by weak pointer; Tick runs the due ones, then drops those that are over or whose node
 * has left its panel. A ScheduledTask sets flags that the next Tick reads.
 */
#include "platform/ui/tree/scheduler.h"

#include "platform/ui/tree/node.h"

#include <utility>

namespace Kestrava::Engine {
namespace Ui {
namespace {

/// Keeps rounding from putting a step off by a whole frame.
constexpr double ClockTolerance = 1e-6;

bool IsLive(const Task& task) {
    const NodePointer node = task.node.lock();
    return !task.isOver && node && node->panel != nullptr;
}

void RunIfDue(Task& task, double now) {
    // Adopt sets `dueAt` before it lists a task, so it has a value here.
    if (!IsLive(task) || task.isPaused || now + ClockTolerance < *task.dueAt) {
        return;
    }
    const NodePointer node = task.node.lock();
    // A step may destroy its own node, so both pointers are held until it returns.
    const std::shared_ptr<Hooks> hooks = node->hooks;
    if (task.interval) {
        // Keeps its rhythm across frames, but makes up for no steps that it has missed.
        const double next = *task.dueAt + *task.interval;
        // Due at 1.0 with an interval of 0.5: a tick at 1.2 sets 1.5, one at 3.0 sets 3.5.
        task.dueAt = next > now ? next : now + *task.interval;
    } else {
        task.isOver = true;
    }
    task.step();
}

} // namespace

void Scheduler::Adopt(const Node& node, double now) {
    for (const auto& task : node.hooks->tasks) {
        task->dueAt = task->dueAt.value_or(now + task->delay);
        if (!std::exchange(task->isListed, true)) {
            _tasks.push_back(task);
        }
    }
}

void Scheduler::Tick(double now) {
    // Steps may list new tasks and so move the vector's storage: hence the index, and a count
    // taken beforehand.
    for (std::size_t index = 0, count = _tasks.size(); index < count; ++index) {
        if (const auto task = _tasks[index].lock()) {
            RunIfDue(*task, now);
        }
    }
    std::erase_if(_tasks, [](const std::weak_ptr<Task>& listed) {
        const auto task = listed.lock();
        // The assignment is meant: a cleared flag lets Adopt list the task again when its node
        // returns.
        return !task || !(task->isListed = IsLive(*task));
    });
}

} // namespace Ui

void ScheduledTask::Pause() const {
    if (const auto task = _task.lock()) {
        task->isPaused = true;
    }
}

void ScheduledTask::Resume() const {
    if (const auto task = _task.lock()) {
        task->isPaused = false;
    }
}

void ScheduledTask::Cancel() const {
    if (const auto task = _task.lock()) {
        task->isOver = true;
    }
}

bool ScheduledTask::IsActive() const {
    const auto task = _task.lock();
    return task && !task->isPaused && !task->isOver;
}

} // namespace Kestrava::Engine
