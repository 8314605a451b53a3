#pragma once

#include "base/event.h"
#include "platform/ui/box.h"
#include "platform/ui/length.h"
#include "platform/ui/scheduled_task.h"
#include "platform/ui/sprite.h"

#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Engine {

class Manipulator;
class Painter;
class Panel;
struct PointerEvent;

namespace Ui {
struct ComputedStyle;
struct Node;
} // namespace Ui

enum class PointerAction {
    Down,
    Move,
    Up,
    Click,       ///< After Up, on the innermost element that holds both the press and the release.
    Cancel,      ///< The press will have no Up: a scroll view or the system took the pointer.
    Leave,       ///< The pointer left the element and all inside it. Does not travel.
    CaptureLost, ///< Does not travel.
};

enum class EventPhase { TrickleDown, Bubble };

/// A handle to one box of the UI; copy it freely, also into the element's own handlers.
///
/// It cannot dangle. An empty handle, or one whose element was destroyed, reads as false; its setters do nothing
/// and its getters answer nothing. An element in a panel lives until it is destroyed (`Destroy`, a parent's
/// `Clear`, or the end of the panel) and takes its handlers, tasks and manipulators with it. A handler may
/// destroy the very element it runs on. Setters answer the element, so that they chain:
///
///     Element card = list.Add(Div("card", {Label(title, "card__title"), Div("dot").Hide()}));
///     card.Style("margin-top: 8px").OnClick([card] { card.SetClass("on", !card.HasClass("on")); });
class Element {
public:
    using Action = std::function<void()>;
    using PointerHandler = std::function<void(PointerEvent&)>;
    /// Receives the new `Layout()`.
    using GeometryHandler = std::function<void(const Box&)>;

    Element() = default;
    explicit Element(std::shared_ptr<Ui::Node> node) : _node(std::move(node)) {}

    explicit operator bool() const { return Live() != nullptr; }
    bool operator==(const Element& other) const { return Live() == other.Live(); }

    // Tree

    /// Appends the child, taking it from where it was, and answers the CHILD.
    Element Add(const Element& child) const;
    /// Answers the child. An index past the end appends.
    Element Insert(std::size_t index, const Element& child) const;
    /// Appends the elements of the document "<name>.xml", wherever it lies under "ui/". False when there is none.
    /// Throws FormatError, with file and line, for a broken document.
    bool AddDocument(std::string_view name) const;
    /// Takes it out of its parent, alive, to be added somewhere again. What is not wanted again is better
    /// destroyed: a handler that holds its own element keeps a detached one for ever.
    void Detach() const;
    /// Ends it and all inside it.
    void Destroy() const;
    /// Destroys all its children.
    Element Clear() const;
    /// Makes it its parent's last child, drawn over the others.
    Element BringToFront() const;

    Element Parent() const;
    std::size_t ChildCount() const;
    /// None past the end.
    Element Child(std::size_t index) const;
    std::vector<Element> Children() const;
    /// Whether `other` is this element or lies inside it.
    bool Contains(const Element& other) const;
    /// Null while it is on no panel.
    Panel* GetPanel() const;

    // Queries. A query is a name ("court") or a selector (".card.on", "#list > label"), and looks at the element
    // itself and then at all inside it, in document order. Any label is found by `FindLabel`.

    /// None when nothing matches.
    Element Find(std::string_view query) const;
    /// As `Find`, for what must be there: throws InvalidOperationError when it is not.
    Element Get(std::string_view query) const;
    std::vector<Element> FindAll(std::string_view query) const;
    Element FindLabel() const;
    std::vector<Element> FindLabels() const;

    // Identity

    const std::string& Name() const;
    Element SetName(std::string_view name) const;
    /// `classes` may be several, separated by spaces.
    Element AddClass(std::string_view classes) const;
    Element RemoveClass(std::string_view classes) const;
    Element SetClass(std::string_view classes, bool isOn) const;
    bool HasClass(std::string_view name) const;
    std::vector<std::string> Classes() const;

    /// One value of any type that lives with the element. Null when it holds none of this type.
    template <class T>
    T* UserData() const {
        return std::any_cast<T>(UserDataSlot());
    }
    Element SetUserData(std::any value) const;

    // Text. Setting what is already there costs nothing.

    bool IsLabel() const;
    const std::string& Text() const;
    Element SetText(std::string_view text) const;
    /// Lets the text carry `<b>`, `<i>`, `<color=#rrggbb>` and `<line-height=80%>`. Never for a player's own text.
    Element SetRichText(bool isRich = true) const;
    /// The size that the text takes in the element's present font when nothing wraps it. Zero off a panel.
    Vec2 MeasureText() const;
    Vec2 MeasureText(std::string_view text) const;

    // Inline style. It wins over the sheets. Setting what is already there costs nothing.

    /// Declarations as in a sheet: "left: 0; top: 50%". Throws FormatError for a bad one.
    Element Style(std::string_view declarations) const;
    /// Gives properties, separated by spaces, back to the sheets: "width background-image".
    Element ClearStyle(std::string_view properties) const;

    /// `display: flex` or `none`.
    Element SetDisplayed(bool isDisplayed) const;
    Element Show() const { return SetDisplayed(true); }
    Element Hide() const { return SetDisplayed(false); }
    /// A rehearsed element is laid out, and the next frame drawn rasterises its texts and pictures at the sizes it
    /// has, but it is neither drawn nor touched until it is no longer rehearsed: displayed so while the loading screen
    /// covers the game, it spares the frame where it first really shows the rasterising.
    Element SetRehearsed(bool isRehearsed) const;
    /// Rehearsed, and no frame has been drawn since.
    bool IsRehearsalDue() const;
    Element SetWidth(Length width) const;
    Element SetHeight(Length height) const;
    Element SetLeft(Length left) const;
    Element SetTop(Length top) const;
    Element SetRight(Length right) const;
    Element SetBottom(Length bottom) const;
    /// Any other property that takes one length or number: `Set("margin-right", 6)`, `Set("padding", 0)`.
    Element Set(std::string_view property, Length value) const;
    Element SetFontSize(float size) const;
    Element SetColor(Color color) const;
    Element SetBackgroundColor(Color color) const;
    /// Replaces the background's image layers by this one; none takes them all away.
    Element SetBackgroundImage(const Sprite& sprite) const;
    Element SetOpacity(float opacity) const;
    Element SetTranslate(Vec2 offset) const;
    Element SetScale(float scale) const;
    /// Clockwise.
    Element SetRotation(float degrees) const;
    /// `pointer-events`. An element that is not pickable lets the pointer through; its children still take it.
    Element SetPickable(bool isPickable) const;
    /// Runs when the element is next drawn, and again whenever its size or style has changed. Empty removes it.
    Element SetPainter(std::function<void(Painter&)> paint) const;

    // Resolved style: what sheets and inline style come to, up to date at once.

    /// Its own `display`, whatever its parents'.
    bool IsDisplayed() const;
    /// On a panel, and neither it nor a parent is hidden by `display` or `visibility` or rehearsed.
    bool IsShown() const;
    bool IsPickable() const;
    bool IsAbsolute() const;
    /// Whether it lays its children out side by side.
    bool IsRow() const;
    float FontSize() const;
    Color TextColor() const;
    /// The topmost picture of its background.
    Sprite BackgroundImage() const;
    float Opacity() const;
    Vec2 Translate() const;
    Vec2 Scale() const;

    // Geometry, as of the last layout, in panel units. NaN before the first layout, zero while hidden.

    /// Its border box in its parent's, before any transform or scrolling.
    Box Layout() const;
    float Width() const { return Layout().Width(); }
    float Height() const { return Layout().Height(); }
    /// Inside border and padding, in its own coordinates.
    Box ContentBox() const;
    Sides<float> Margin() const;
    Sides<float> Padding() const;
    /// Where it is seen on the panel, with all transforms and scrolling.
    Box PanelBox() const;
    Vec2 PanelToLocal(Vec2 point) const;
    /// Scrolls the views around it by as little as brings it into sight.
    void ScrollIntoView() const;

    // Events. `On...` handlers last as long as the element; `Listen...` ones as long as their subscription.

    Element OnClick(Action handler) const;
    Element On(PointerAction action, PointerHandler handler, EventPhase phase = EventPhase::Bubble) const;
    [[nodiscard]] Subscription Listen(PointerAction action, PointerHandler handler,
                                      EventPhase phase = EventPhase::Bubble) const;
    /// After a layout that changed `Layout()`. The handler may restyle; layout then runs again in the same frame.
    Element OnGeometryChanged(GeometryHandler handler) const;
    [[nodiscard]] Subscription ListenToGeometry(GeometryHandler handler) const;
    /// When it leaves its panel, by being detached or destroyed.
    Element OnDetached(Action handler) const;
    Element AddManipulator(std::unique_ptr<Manipulator> manipulator) const;

    /// Sends all events of a pressed pointer here, until it is released or lifted.
    void CapturePointer(int pointerId) const;
    void ReleasePointer(int pointerId) const;
    bool HasPointerCapture(int pointerId) const;
    /// Dispatches a click on it as if it had been tapped, wherever it is.
    void Click() const;

    // Scheduler: real time, one tick a frame, after layout. Steps wait while the element is on no panel.

    /// Runs once: on the next tick, or on the first after the delay.
    ScheduledTask Schedule(Action step, int delayMs = 0) const;
    /// Runs first after the delay and then at the interval, at most once a tick.
    ScheduledTask ScheduleEvery(int intervalMs, Action step, int delayMs = 0) const;
    /// The scheduler's clock: real seconds at the present frame. 0 off a panel.
    double Now() const;

    /// The toolkit's own side of the element; null for none.
    Ui::Node* Live() const;

private:
    std::any* UserDataSlot() const;
    const Ui::ComputedStyle& Resolved() const;

    std::shared_ptr<Ui::Node> _node;
};

/// A new plain box, on no panel yet. `classes` are separated by spaces. Children that are none are left out.
Element Div(std::string_view classes = {}, std::initializer_list<Element> children = {});
/// A new label.
Element Label(std::string_view text, std::string_view classes = {});

} // namespace Kestrava::Engine
