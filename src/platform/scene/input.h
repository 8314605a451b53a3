#pragma once

#include "base/event.h"
#include "platform/scene/math.h"

#include <string_view>

namespace Kestrava::Engine {

/// The mouse's main button or the first finger. Positions are screen pixels from the bottom left.
struct PointerInput {
    enum class Kind { Move, Down, Up, Cancel };

    Kind kind = Kind::Move;
    Vec2 position{};
};

struct WheelInput {
    Vec2 position{};
    Vec2 notches{}; ///< Positive to the right and away from the user.
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// What the player does, as the host reports it before each frame.
class Input {
public:
    Event<const PointerInput&> OnPointer;
    Event<const WheelInput&> OnWheel;
    Event<std::string_view> OnText;
    Event<Key> OnKey;

    /// Set while a text field has the focus, so that the host turns its keyboard on.
    bool wantsText = false;

    Vec2 PointerPosition() const { return _position; }
    bool IsPointerDown() const { return _down; }

    void Report(const PointerInput& pointer) {
        _position = pointer.position;
        if (pointer.kind != PointerInput::Kind::Move)
            _down = pointer.kind == PointerInput::Kind::Down;
        OnPointer.Raise(pointer);
    }

private:
    Vec2 _position{};
    bool _down = false;
};

} // namespace Kestrava::Engine
