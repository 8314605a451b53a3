#pragma once

#include "platform/ui/style/computed_style.h"

namespace Kestrava::Engine::Ui {

struct Node;

/// Moves the pose that elements are shown in towards the one their style asks for.
class Transitions {
public:
    /// Call when a node's style has been resolved anew; `before` is the pose it asked for until then.
    void Follow(Node& node, const Pose& before);
    void Advance(double now);

private:
    struct Run {
        std::shared_ptr<Node> node;
        Transition transition;
        Pose from;
        double startedAt;
    };

    void Retarget(Node& node, PoseChannel channel);
    /// Answers whether the run has ended.
    bool Step(const Run& run) const;

    std::vector<Run> _runs;
    double _now = 0.0;
};

} // namespace Kestrava::Engine::Ui
