/*
 * Moves the content of scroll views by wheel, by reveal, under a dragging pointer and in glides
 * that slow down. All of these go through MoveContent, which keeps the offset between zero and the
 * view's largest scroll. A drag records samples of the offset, Velocity turns them into a speed,
 * and Launch starts a glide that Advance moves on until it is slow, blocked or hidden.
 */
#include "platform/ui/input/scroller.h"

#include "platform/ui/tree/services.h"

namespace Kestrava::Engine::Ui {
namespace {

constexpr float UnitsPerNotch = 60.0f;
constexpr double VelocityWindowSeconds = 0.1;
constexpr float Friction = 3.0f;   ///< A glide slows to 1/e in 1/Friction seconds.
constexpr float RestSpeed = 12.0f; ///< Units a second, as are the next two.
constexpr float FastSpeed = 200.0f;
constexpr float TopSpeed = 5000.0f;

/// Answers whether it moved.
bool MoveContent(Node& view, Vec2 offset) {
    const Vec2 allowed = glm::clamp(offset, Vec2(0.0f), view.layout.maxScroll);
    // Compared after clamping, so pushing against an end counts as not moving; Advance relies on
    // this to end a glide.
    if (allowed == view.scroll) {
        return false;
    }
    view.scroll = allowed;
    view.Repaint();
    return true;
}

/// The least shift that brings a stretch into a window; its start wins when it does not fit.
float ShiftInto(float start, float end, float windowStart, float windowEnd) {
    // In a window from 0 to 100, a stretch from 120 to 150 gives 50, one from -20 to 10 gives -20,
    // and one from 30 to 60 gives 0. One from 20 to 200 does not fit and gives 20, which aligns
    // its start.
    return std::min(start - windowStart, std::max(end - windowEnd, 0.0f));
}

} // namespace

Vec2 ScrollAxes(const Node& node) {
    return {node.style.layout.overflowX == Overflow::Scroll, node.style.layout.overflowY == Overflow::Scroll};
}

NodePointer ViewFor(const Path& path, Vec2 direction) {
    // A tie, and so a zero direction too, goes to the vertical axis.
    const int axis = std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
    const auto view = std::find_if(path.rbegin(), path.rend(), [axis](const NodePointer& node) {
        // Asks only whether the view has any range, not whether it is at its end, so an inner view
        // at its end still takes the scroll.
        return node->panel != nullptr && node->layout.maxScroll[axis] > 0.0f;
    });
    return view != path.rend() ? *view : nullptr;
}

void JumpTo(Node& view, Vec2 offset) {
    if (view.services != nullptr) {
        // A glide left running would carry the view away from the new offset.
        view.services->scroller.Stop(view);
    }
    MoveContent(view, offset);
}

void TurnWheel(const Path& path, Vec2 notches) {
    // The vertical sign is turned: one notch up lowers the offset by 60 units.
    const Vec2 step = Vec2(notches.x, -notches.y) * UnitsPerNotch;
    // Most wheels turn one way only, so they also drive a sideways view when there is no other.
    for (const Vec2 tried : {step, Vec2(step.y, step.x)}) {
        if (const NodePointer view = ViewFor(path, tried)) {
            JumpTo(*view, view->scroll + tried);
            return;
        }
    }
}

void Reveal(const Node& node) {
    // Goes from the inner views outward, measuring the node anew in each one's coordinates, so an
    // outer view allows for what the inner ones have just scrolled.
    for (Node* view = node.parent; view != nullptr; view = view->parent) {
        if (view->style.layout.Scrolls()) {
            const Box box = (view->ToPanel().Inverse() * node.ToPanel()).BoundsOf(Box::At({}, node.Size()));
            const Box window = view->PaddingBox();
            JumpTo(*view, view->scroll + Vec2(ShiftInto(box.left, box.right, window.left, window.right),
                                              ShiftInto(box.top, box.bottom, window.top, window.bottom)));
        }
    }
}

// The anchor reads _view and not the moved-from parameter, which needs _view to be declared before
// _anchor.
ScrollDrag::ScrollDrag(NodePointer view, Vec2 grip) : _view(std::move(view)), _anchor(_view->scroll + grip) {}

void ScrollDrag::MoveTo(Vec2 point, double now) {
    // With a scroll of 100 gripped at 40 the anchor is 140, so a pointer at 10 asks for 130.
    MoveContent(*_view, _anchor - point);
    // Samples the offset after clamping, so dragging against an end builds up no speed. The loop
    // below always stops at this newest sample.
    _samples.push_back({now, _view->scroll});
    while (_samples.front().time < now - VelocityWindowSeconds) {
        _samples.pop_front();
    }
}

Vec2 ScrollDrag::Velocity(double now) const {
    // After a rest longer than the window, the move made on lifting leaves a single sample of this
    // very moment, so the view does not glide.
    const auto elapsed = static_cast<float>(_samples.empty() ? 0.0 : now - _samples.front().time);
    return elapsed > 0.0f ? glm::clamp((_view->scroll - _samples.front().offset) / elapsed, -TopSpeed, TopSpeed)
                          : Vec2(0.0f);
}

void Scroller::Launch(NodePointer view, Vec2 velocity) {
    _glides.push_back({std::move(view), velocity});
}

bool Scroller::Stop(const Node& view) {
    bool wasFast = false;
    std::erase_if(_glides, [&](const Glide& glide) {
        // Gathered over all glides of the view; slow ones are removed too but do not make the
        // answer true.
        wasFast |= glide.view.get() == &view && glm::length(glide.velocity) > FastSpeed;
        return glide.view.get() == &view;
    });
    return wasFast;
}

void Scroller::Advance(float seconds) {
    // A step of zero would move nothing, and the loop below would take that for a blocked view and
    // end every glide.
    if (seconds <= 0.0f) {
        return;
    }
    const float decay = std::exp(-Friction * seconds);
    for (Glide& glide : _glides) {
        // This is the exact distance covered while the speed decays, so it does not depend on how
        // time is cut into steps. From 300 units a second a glide covers less than 100 in all.
        const bool hasMoved = MoveContent(*glide.view, glide.view->scroll + glide.velocity * (1.0f - decay) / Friction);
        // A speed of zero falls below RestSpeed, so the glide is erased right after the loop.
        glide.velocity *= hasMoved && glide.view->layout.isShown ? decay : 0.0f;
    }
    std::erase_if(_glides, [](const Glide& glide) { return glm::length(glide.velocity) < RestSpeed; });
}

} // namespace Kestrava::Engine::Ui
