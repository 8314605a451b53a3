#include "platform/ui/paint/flatten.h"

#include "platform/ui/paint/node_painter.h"
#include "platform/ui/tree/services.h"

#include <utility>

namespace Kestrava::Engine::Ui {
namespace {

constexpr float FaintestOpacity = 0.002f;
constexpr float SmallestArea = 1e-4f;

/// Scrolling and sliding go by whole pixels, or the edges of what moves would round differently from frame to frame.
Affine ToScreen(const Node& node, const Affine& parentToScreen) {
    Affine toScreen = parentToScreen * node.ToParent();
    if (toScreen.IsUpright() && toScreen.x.x == node.panel->Scale()) {
        const Vec2 scroll = node.parent != nullptr ? node.parent->scroll : Vec2(0.0f);
        const Vec2 shift = (node.pose.translate.Of(node.Size()) - scroll) * toScreen.x.x;
        toScreen.origin += glm::round(shift) - shift;
    }
    return toScreen;
}

/// Fades the shapes from `first` on, of which the first is a place kept for their group.
void CloseGroup(std::vector<Shape>& shapes, std::size_t first, float opacity) {
    const std::size_t members = shapes.size() - first - 1;
    if (members <= 1) {
        shapes.back().opacity *= opacity;
        shapes.erase(shapes.begin() + static_cast<std::ptrdiff_t>(first));
        return;
    }
    Box bounds = shapes.back().bounds;
    for (const Shape& member : std::span(shapes).subspan(first + 1)) {
        bounds = bounds.Union(member.bounds);
    }
    shapes[first] = {Group{shapes.size()}, {}, {bounds, {}}, bounds, opacity};
}

/// Whether an element is fading or growing on its way to a pose that its picture can be laid down through: one that
/// only moves and scales evenly. Its picture is drawn where it is now, since where it will rest may be cut away.
bool IsOnItsWay(const Node& node) {
    const Pose& shown = node.pose;
    const Pose& resting = node.style.pose;
    return shown != resting && shown.degrees == resting.degrees && shown.scale.x == shown.scale.y &&
           resting.scale.x == resting.scale.y && resting.scale.x > 0.0f &&
           (shown.opacity < 1.0f || shown.scale != resting.scale);
}

void FlattenNode(Node& node, const Affine& parentToScreen, const Clip& clip, std::vector<Shape>& shapes,
                 std::vector<Shape>* rehearsed);

/// Flattens an element that is on its way as it will rest, into a kept group laid down where it is now.
void FlattenKept(Node& node, const Affine& parentToScreen, const Clip& clip, std::vector<Shape>& shapes,
                 std::vector<Shape>* rehearsed) {
    const Affine shownToScreen = ToScreen(node, parentToScreen);
    const Pose shown = std::exchange(node.pose, node.style.pose);
    node.pose.translate = shown.translate;
    node.pose.opacity = 1.0f; // The group's opacity is laid on its picture.
    const Affine restingToScreen = ToScreen(node, parentToScreen);
    const std::size_t first = shapes.size();
    shapes.emplace_back();
    FlattenNode(node, parentToScreen, clip, shapes, rehearsed);
    node.pose = shown;
    if (shapes.size() == first + 1) {
        shapes.pop_back();
        return;
    }
    Box resting = shapes[first + 1].bounds;
    for (const Shape& member : std::span(shapes).subspan(first + 1)) {
        resting = resting.Union(member.bounds);
    }
    const Affine toPose = shownToScreen * restingToScreen.Inverse();
    const Box shownBounds = toPose.BoundsOf(resting);
    const Box bounds = Box{std::floor(shownBounds.left), std::floor(shownBounds.top), std::ceil(shownBounds.right),
                           std::ceil(shownBounds.bottom)}
                           .Intersection(clip.bounds);
    shapes[first] = {Group{shapes.size(), true, toPose}, {}, clip, bounds, shown.opacity};
}

void FlattenNode(Node& node, const Affine& parentToScreen, const Clip& clip, std::vector<Shape>& shapes,
                 std::vector<Shape>* rehearsed) {
    if (!node.layout.isShown || !(node.pose.opacity > FaintestOpacity)) {
        return;
    }
    if (node.isRehearsed && &shapes != rehearsed) {
        if (rehearsed != nullptr && std::exchange(node.isRehearsalDue, false)) {
            FlattenNode(node, parentToScreen, clip, *rehearsed, rehearsed);
        }
        return;
    }
    const Affine toScreen = ToScreen(node, parentToScreen);
    if (!(std::abs(toScreen.Determinant()) > SmallestArea)) {
        return;
    }
    if (IsOnItsWay(node)) {
        FlattenKept(node, parentToScreen, clip, shapes, rehearsed);
        return;
    }
    const std::size_t first = shapes.size();
    const bool fades = node.pose.opacity < 1.0f;
    if (fades) {
        shapes.emplace_back();
    }
    NodePainter painter(node, toScreen, clip, shapes);
    if (node.style.ink.isVisible) {
        painter.Paint();
    }
    if (const Clip inner = painter.InnerClip(); !inner.bounds.IsEmpty()) {
        for (const NodePointer& child : node.children) {
            FlattenNode(*child, toScreen, inner, shapes, rehearsed);
        }
    }
    if (fades) {
        CloseGroup(shapes, first, node.pose.opacity);
    }
}

} // namespace

void Flatten(const Services& services, std::vector<Shape>& shapes, std::vector<Shape>* rehearsed) {
    shapes.clear();
    if (rehearsed != nullptr) {
        rehearsed->clear();
    }
    const Clip screen{Box::At({}, services.screenSize), {}};
    for (const Panel* panel : services.panels) {
        if (Node* root = panel->Root().Live()) {
            FlattenNode(*root, Affine::Scaling(panel->Scale()), screen, shapes, rehearsed);
        }
    }
}

} // namespace Kestrava::Engine::Ui
