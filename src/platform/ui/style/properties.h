#pragma once

#include "platform/ui/style/computed_style.h"

#include <functional>
#include <string_view>
#include <variant>

namespace Kestrava::Engine::Ui {

using StyleValue =
    std::variant<bool, float, Length, LengthPair, Vec2, Color, FlexDirection, Align, Overflow, TextTransform,
                 PictureSize, SharedList<Shadow>, SharedList<BackgroundLayer>, SharedList<Transition>>;

/// A property that sets one field of the computed style.
struct Property {
    std::string_view name;
    std::function<StyleValue(std::string_view)> parse;
    void (*apply)(const StyleValue&, ComputedStyle&);
};

/// Null for a shorthand or an unknown name.
const Property* FindProperty(std::string_view name);

} // namespace Kestrava::Engine::Ui
