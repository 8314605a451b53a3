#pragma once

#include "platform/ui/layout/layout_state.h"
#include "platform/ui/manipulator.h"
#include "platform/ui/style/declarations.h"
#include "platform/ui/style/selector.h"
#include "platform/ui/text/text_block.h"
#include "platform/ui/tree/affine.h"

#include <map>

namespace Kestrava::Engine::Ui {

struct Services;

/// What the cascade keeps about a node between frames.
struct Styling {
    Declarations inlineStyle;
    std::vector<const Declarations*> matched;
    std::shared_ptr<const VariableScope> scope;
    bool needsMatch = true;
    bool needsRestyle = true;
    bool hasStaleChild = false;
    mutable bool dependsOnState = false; ///< Some selector has asked for one of its pseudo-classes.

    bool IsStale() const { return needsRestyle || hasStaleChild; }
};

/// All that game code has attached to a node. Whoever calls into it holds it for the time of the call, so the node
/// can be destroyed meanwhile.
struct Hooks {
    std::map<std::pair<PointerAction, EventPhase>, Event<PointerEvent&>> pointer;
    Event<const Box&> geometryChanged;
    Event<> detached;
    Event<> focusLost;
    Subscriptions subscriptions;
    std::vector<std::unique_ptr<Manipulator>> manipulators;
    std::vector<std::shared_ptr<Task>> tasks;
    std::any userData;
    std::function<void(Painter&)> painter;
    std::optional<Sprite> painted; ///< What the painter last drew, while that still holds.
};

/// What an Element is a handle to.
struct Node : std::enable_shared_from_this<Node> {
    explicit Node(Tag nodeTag);
    ~Node();

    LayoutState layout;
    std::vector<std::shared_ptr<Node>> children;
    std::unique_ptr<TextBlock> text; ///< Labels and fields have one.
    ComputedStyle style;
    Pose pose; ///< As shown: the style's, or on its way there.
    Vec2 scroll{};

    Node* parent = nullptr;
    Panel* panel = nullptr;
    Services* services = nullptr; ///< Its panel's.
    Tag tag;
    std::string name;
    std::vector<std::string> classes;
    Styling styling;
    std::shared_ptr<Hooks> hooks;

    int hoverCount = 0;
    int pressCount = 0;
    int maxLength = 0;
    bool hasFocus = false;
    bool isDestroyed = false;
    /// Laid out as shown, but neither drawn nor picked (see `Element::SetRehearsed`).
    bool isRehearsed = false;
    bool isRehearsalDue = false; ///< Its texts and pictures are still to be rasterised.

    bool HasClass(std::string_view className) const { return std::ranges::find(classes, className) != classes.end(); }
    bool IsWithin(const Node& ancestor) const;
    Hooks& EnsureHooks();
    void SetText(std::string_view newText);
    /// Notes that the screen no longer shows what the tree says.
    void Repaint() const;

    Vec2 Size() const { return layout.box.Size(); }
    /// Inside the border, in its own coordinates.
    Box PaddingBox() const;
    Box ContentBox() const;
    /// From its own coordinates into its parent's, with the parent's scrolling.
    Affine ToParent() const;
    Affine ToPanel() const;
};

using NodePointer = std::shared_ptr<Node>;

} // namespace Kestrava::Engine::Ui
