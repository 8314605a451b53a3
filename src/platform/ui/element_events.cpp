/*
 * Hangs handlers, manipulators and scheduled tasks on the hooks of an element's node, and passes
 * pointer capture and clicks on to the panel's services and the dispatcher. Listening hands the
 * subscription to the caller; the lasting variants store it in the same node's hooks, which ties
 * the handler's life to the element's. Tasks may be added off a panel and wait in the hooks.
 */
#include "platform/ui/input/dispatch.h"
#include "platform/ui/tree/services.h"

namespace Kestrava::Engine {
namespace {

constexpr double SecondsPerMillisecond = 0.001;

Element Keep(const Element& element, Subscription subscription) {
    if (element) {
        element.Live()->EnsureHooks().subscriptions += std::move(subscription);
    }
    return element;
}

// The node's hooks and the returned handle share the task, while the task refers back to the node
// only weakly, so a handle that is kept does not keep the element alive. Without an interval the
// task runs once.
ScheduledTask AddTask(Ui::Node* node, Element::Action step, int delayMs, std::optional<double> interval) {
    if (node == nullptr) {
        return {};
    }
    const auto task = std::make_shared<Ui::Task>();
    task->step = std::move(step);
    task->node = node->weak_from_this();
    task->delay = delayMs * SecondsPerMillisecond;
    task->interval = interval;

    auto& tasks = node->EnsureHooks().tasks;
    // Finished tasks are swept out whenever one is added, so an element that schedules again and
    // again does not pile them up.
    std::erase_if(tasks, [](const auto& old) { return old->isOver; });
    tasks.push_back(task);
    // Off a panel there is no scheduler or clock to hand the task to.
    if (node->services != nullptr) {
        node->services->scheduler.Adopt(*node, node->services->now);
    }
    return ScheduledTask(task);
}

} // namespace

Element Element::OnClick(Action handler) const {
    return On(PointerAction::Click, [handler = std::move(handler)](PointerEvent&) { handler(); });
}

Element Element::On(PointerAction action, PointerHandler handler, EventPhase phase) const {
    return Keep(*this, Listen(action, std::move(handler), phase));
}

Subscription Element::Listen(PointerAction action, PointerHandler handler, EventPhase phase) const {
    if (!*this) {
        return {};
    }
    return _node->EnsureHooks().pointer[{action, phase}].Subscribe([handler = std::move(handler)](PointerEvent& event) {
        // Checked before each handler, so one that stops the event at once also silences those
        // after it on this same element.
        if (!event.isStoppedImmediately) {
            handler(event);
        }
    });
}

Element Element::OnGeometryChanged(GeometryHandler handler) const {
    return Keep(*this, ListenToGeometry(std::move(handler)));
}

Subscription Element::ListenToGeometry(GeometryHandler handler) const {
    return *this ? _node->EnsureHooks().geometryChanged.Subscribe(std::move(handler)) : Subscription();
}

Element Element::OnDetached(Action handler) const {
    return *this ? Keep(*this, _node->EnsureHooks().detached.Subscribe(std::move(handler))) : *this;
}

// The hooks own the manipulator, and the handlers hold a plain pointer to it. That works because
// the handlers are kept in the same hooks. The target is set before any handler is registered, so
// the manipulator knows its element from the first event on.
Element Element::AddManipulator(std::unique_ptr<Manipulator> manipulator) const {
    if (!*this) {
        return *this;
    }
    manipulator->_target = _node;
    Manipulator* added = _node->EnsureHooks().manipulators.emplace_back(std::move(manipulator)).get();
    const auto forward = [&](PointerAction action, void (Manipulator::*method)(PointerEvent&)) {
        // Listening on the way down lets a manipulator act before the handlers that wait for the
        // event to bubble.
        On(action, std::bind_front(method, added), EventPhase::TrickleDown);
    };
    forward(PointerAction::Down, &Manipulator::OnPointerDown);
    forward(PointerAction::Move, &Manipulator::OnPointerMove);
    forward(PointerAction::Up, &Manipulator::OnPointerUp);
    forward(PointerAction::Click, &Manipulator::OnClick);
    forward(PointerAction::Cancel, &Manipulator::OnPointerCancel);
    forward(PointerAction::Leave, &Manipulator::OnPointerLeave);
    forward(PointerAction::CaptureLost, &Manipulator::OnCaptureLost);
    return OnDetached([added] { added->OnDetached(); });
}

void Element::CapturePointer(int pointerId) const {
    if (GetPanel() != nullptr) {
        _node->services->pointers.Capture(pointerId, _node);
    }
}

// Only the captor can let go, so an element cannot end a capture that another has taken since.
void Element::ReleasePointer(int pointerId) const {
    if (HasPointerCapture(pointerId)) {
        _node->services->pointers.Capture(pointerId, nullptr);
    }
}

bool Element::HasPointerCapture(int pointerId) const {
    return GetPanel() != nullptr && _node->services->pointers.Captor(pointerId) == _node.get();
}

void Element::Click() const {
    // No press or release goes with it; handlers see the centre of the element's box as the
    // position.
    PointerEvent event;
    event.position = PanelBox().Center();
    Ui::Dispatch(event, PointerAction::Click, Ui::PathTo(Live()));
}

ScheduledTask Element::Schedule(Action step, int delayMs) const {
    return AddTask(Live(), std::move(step), delayMs, std::nullopt);
}

ScheduledTask Element::ScheduleEvery(int intervalMs, Action step, int delayMs) const {
    return AddTask(Live(), std::move(step), delayMs, intervalMs * SecondsPerMillisecond);
}

double Element::Now() const {
    return GetPanel() != nullptr ? _node->services->now : 0.0;
}

} // namespace Kestrava::Engine
