#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Kestrava::Engine::Ui {

struct Node;

/// A step that a node has scheduled, and owns. Times are real seconds.
struct Task {
    std::function<void()> step;
    std::weak_ptr<Node> node;
    double delay = 0.0;
    std::optional<double> interval;
    std::optional<double> dueAt; ///< None until its node has been on a panel.
    bool isPaused = false;
    bool isOver = false;
    bool isListed = false;
};

/// Runs the tasks of the nodes that are on a panel.
class Scheduler {
public:
    /// Takes on those of a node's tasks that it does not have yet.
    void Adopt(const Node& node, double now);
    /// What a step schedules runs no earlier than the next tick.
    void Tick(double now);

private:
    std::vector<std::weak_ptr<Task>> _tasks;
};

} // namespace Kestrava::Engine::Ui
