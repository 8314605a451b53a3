#pragma once

#include "platform/ui/input/dispatch.h"

#include <deque>

namespace Kestrava::Engine::Ui {

/// 1 for each axis along which the node scrolls, else 0.
Vec2 ScrollAxes(const Node& node);
/// The innermost view of a path that has somewhere to go along a direction's main axis, or null.
std::shared_ptr<Node> ViewFor(const Path& path, Vec2 direction);
/// Sets a view's offset and ends its glide.
void JumpTo(Node& view, Vec2 offset);
void TurnWheel(const Path& path, Vec2 notches);
/// Scrolls the views around a node until it is in sight.
void Reveal(const Node& node);

/// A pointer's hold on a scroll view. Points are in the view's own coordinates, times in real seconds.
class ScrollDrag {
public:
    ScrollDrag(std::shared_ptr<Node> view, Vec2 grip);

    const std::shared_ptr<Node>& View() const { return _view; }
    void MoveTo(Vec2 point, double now);
    /// Of the offset, over the last moments.
    Vec2 Velocity(double now) const;

private:
    struct Sample {
        double time;
        Vec2 offset;
    };

    std::shared_ptr<Node> _view;
    Vec2 _anchor; ///< The point of the content that stays under the pointer.
    std::deque<Sample> _samples;
};

/// Lets views glide on after a drag.
class Scroller {
public:
    void Launch(std::shared_ptr<Node> view, Vec2 velocity);
    /// Answers whether it was still fast, in which case a press on it means "stop" and no more.
    bool Stop(const Node& view);
    void Advance(float seconds);

private:
    struct Glide {
        std::shared_ptr<Node> view;
        Vec2 velocity;
    };

    std::vector<Glide> _glides;
};

} // namespace Kestrava::Engine::Ui
