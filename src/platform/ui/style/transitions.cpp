/*
 * Moves the shown pose, `node.pose`, towards the wanted one, `node.style.pose`, with a separate
 * run for each channel. Follow finds the channels whose target changed, and Retarget starts a run
 * for them or sets them at once. Advance then steps the runs and drops those that have ended. A
 * run shares ownership of its node, so the node lives at least as long as the run.
 */
#include "platform/ui/style/transitions.h"

#include "platform/ui/tree/node.h"

#include <cmath>

namespace Kestrava::Engine::Ui {
namespace {

// Sixteen halvings narrow t down to 1/65536.
constexpr int EasingBisections = 16;

// One coordinate of a cubic curve from 0 to 1, given that of its two control points. With 0 and 1
// as control points, t = 0.5 gives 0.375 + 0.125 = 0.5.
float Bezier(float first, float second, float t) {
    const float rest = 1.0f - t;
    return 3.0f * rest * t * (rest * first + t * second) + t * t * t;
}

// Searches for the t at which the curve's x reaches the progress, then answers its y there. This
// relies on x growing with t, as it does for control points with x from 0 to 1. During a delay the
// progress is negative, `low` stays 0 and so does the result, which holds the starting pose.
float Ease(const std::array<float, 4>& curve, float progress) {
    float low = 0.0f;
    float high = 1.0f;
    for (int step = 0; step < EasingBisections; ++step) {
        const float middle = (low + high) * 0.5f;
        (Bezier(curve[0], curve[2], middle) <= progress ? low : high) = middle;
    }
    return Bezier(curve[1], curve[3], low);
}

void CopyChannel(PoseChannel channel, const Pose& from, Pose& to) {
    switch (channel) {
    case PoseChannel::Opacity:
        to.opacity = from.opacity;
        break;
    case PoseChannel::Translate:
        to.translate = from.translate;
        break;
    case PoseChannel::Scale:
        to.scale = from.scale;
        break;
    case PoseChannel::Rotate:
        to.degrees = from.degrees;
        break;
    }
}

bool DiffersIn(PoseChannel channel, const Pose& one, const Pose& other) {
    Pose mixed = one;
    CopyChannel(channel, other, mixed);
    return mixed != one;
}

// Both translations are resolved against the size first, so a percentage can blend with a fixed
// length.
Pose Blend(const Pose& from, const Pose& to, float share, Vec2 size) {
    const Vec2 offset = glm::mix(from.translate.Of(size), to.translate.Of(size), share);
    return {std::lerp(from.opacity, to.opacity, share),
            {offset.x, offset.y},
            glm::mix(from.scale, to.scale, share),
            std::lerp(from.degrees, to.degrees, share)};
}

} // namespace

void Transitions::Follow(Node& node, const Pose& before) {
    if (!node.layout.isShown) {
        node.pose = node.style.pose;
    }
    if (before == node.style.pose) {
        return;
    }
    using enum PoseChannel;
    for (const PoseChannel channel : {Opacity, Translate, Scale, Rotate}) {
        if (DiffersIn(channel, before, node.style.pose)) {
            Retarget(node, channel);
        }
    }
}

void Transitions::Retarget(Node& node, PoseChannel channel) {
    // Leaves at most one run for a node and channel. The new one starts from the pose shown now,
    // so a change halfway causes no jump.
    std::erase_if(_runs, [&](const Run& run) { return run.node.get() == &node && run.transition.channel == channel; });
    const auto listed = node.style.transitions.Items();
    // Searched from the back, so the last entry for a channel wins: "all 1s, opacity 0.2s" fades
    // in 0.2 s.
    const auto transition = std::ranges::find(listed.rbegin(), listed.rend(), channel, &Transition::channel);
    // The check for a positive duration also keeps Step from dividing by zero.
    if (node.layout.isShown && transition != listed.rend() && transition->seconds > 0.0f) {
        _runs.push_back({node.shared_from_this(), *transition, node.pose, _now});
    } else {
        CopyChannel(channel, node.style.pose, node.pose);
    }
}

void Transitions::Advance(double now) {
    _now = now;
    std::erase_if(_runs, [this](const Run& run) { return Step(run); });
}

bool Transitions::Step(const Run& run) const {
    Node& node = *run.node;
    const Transition& transition = run.transition;
    // With a duration of 0.2 and a delay of 0.1, 0.2 seconds after the start give (0.2 - 0.1) /
    // 0.2 = 0.5.
    const float progress = (static_cast<float>(_now - run.startedAt) - transition.delaySeconds) / transition.seconds;
    // A finished run copies the target itself, free of rounding. A hidden node ends its run early,
    // and its channel jumps to the target.
    const bool hasEnded = progress >= 1.0f || !node.layout.isShown;
    const Pose pose =
        hasEnded ? node.style.pose : Blend(run.from, node.style.pose, Ease(transition.curve, progress), node.Size());
    CopyChannel(transition.channel, pose, node.pose);
    node.Repaint();
    return hasEnded;
}

} // namespace Kestrava::Engine::Ui
