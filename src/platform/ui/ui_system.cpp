/*
 * Connects a UI context to a scene's frame phases, input and display. The Ui phase passes on the
 * size and clock, and the DrawUi phase paints. Through `settleUi` the display can ask beforehand
 * which area has changed. Settle and Draw share one renderer, made by whichever runs first.
 */
#include "platform/ui/ui_system.h"

#include "platform/scene/scene.h"
#include "platform/ui/draw/renderer.h"

namespace Kestrava::Engine {
namespace {

PointerAction ActionOf(PointerInput::Kind kind) {
    switch (kind) {
    case PointerInput::Kind::Down:
        return PointerAction::Down;
    case PointerInput::Kind::Up:
        return PointerAction::Up;
    case PointerInput::Kind::Cancel:
        return PointerAction::Cancel;
    // Other kinds count as movement.
    default:
        return PointerAction::Move;
    }
}

} // namespace

UiSystem::UiSystem(Scene& scene) : _scene(scene) {
    _context.AddAssetSheets();
    // Takes the scene clock's value at once: if it reads 100, the next frame's elapsed time is one
    // frame, not 100 seconds.
    Update();
    ListenToInput();
    _subscriptions += scene.Phase(FramePhase::Ui).Subscribe([this] { Update(); });
    _subscriptions += scene.Phase(FramePhase::DrawUi).Subscribe([this] { Draw(); });
    scene.GetDisplay().settleUi = [this] { return Settle(); };
}

UiSystem::~UiSystem() {
    // The hook holds a bare `this`, so it must not outlast this object.
    _scene.GetDisplay().settleUi = {};
}

void UiSystem::ListenToInput() {
    Input& input = _scene.GetInput();
    _subscriptions += input.OnPointer.Subscribe([this](const PointerInput& pointer) {
        // The report's other fields keep their defaults: pointer 0, button 0, no touch.
        _context.SendPointer({ActionOf(pointer.kind), pointer.position});
    });
    _subscriptions +=
        input.OnWheel.Subscribe([this](const WheelInput& wheel) { _context.SendWheel(wheel.position, wheel.notches); });
    _subscriptions += input.OnText.Subscribe([this](std::string_view text) { _context.SendText(text); });
    _subscriptions += input.OnKey.Subscribe([this](Key key) { _context.SendKey(key); });
}

void UiSystem::Update() {
    _context.SetScreenSize(_scene.GetDisplay().size);
    _context.Update(_scene.GetTime().RealNow());
    // Read after the update, so a change of focus during it counts at once.
    _scene.GetInput().wantsText = static_cast<bool>(_context.Focused());
}

Rect UiSystem::Settle() {
    if (!_renderer) {
        _renderer = std::make_unique<Ui::Renderer>();
    }
    const Display& display = _scene.GetDisplay();
    _context.SetScreenSize(display.size);
    _context.UpdateLayout();
    // On a screen 800 high, a box from 100 to 150 below the top becomes a rectangle at y 650, 50
    // high.
    const Box changed = _renderer->Settle(_context.Services());
    if (changed.IsEmpty()) {
        return {};
    }
    // The UI counts from the top of the screen and the world from its bottom.
    return {changed.left, static_cast<float>(display.size.y) - changed.bottom, changed.Width(), changed.Height()};
}

void UiSystem::Draw() {
    if (!_renderer) {
        _renderer = std::make_unique<Ui::Renderer>();
    }
    _context.SetScreenSize(_scene.GetDisplay().size);
    // Takes in whatever has changed since Settle.
    _context.UpdateLayout();
    Display& display = _scene.GetDisplay();
    _renderer->Draw(_context.Services(), display);
    display.repainted = {};
}

} // namespace Kestrava::Engine
