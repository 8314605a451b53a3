#pragma once

#include "platform/ui/style/computed_style.h"

#include <optional>
#include <string_view>

/// Readers of property values. `Parse...` throws FormatError; `Try...` answers none.
namespace Kestrava::Engine::Ui {

/// A number directly followed by exactly this unit, which may be empty.
std::optional<float> TryNumber(std::string_view text, std::string_view unit = {});
std::optional<float> TryPoints(std::string_view text);
std::optional<Color> TryColor(std::string_view text);

float ParseNumber(std::string_view text);
float ParsePoints(std::string_view text);
float ParseDegrees(std::string_view text);
/// "1.6" or "16 / 10"; `auto` is 0.
float ParseRatio(std::string_view text);
float ParseFontWeight(std::string_view text);
/// Panel units or a percentage.
Length ParseLength(std::string_view text);
/// Also `auto` and `none`.
Length ParseLengthOrAuto(std::string_view text);
Length ParseLineHeight(std::string_view text);
Length ParseLetterSpacing(std::string_view text);
Color ParseColor(std::string_view text);
Vec2 ParseScale(std::string_view text);
LengthPair ParseTranslate(std::string_view text);
/// "center", "right bottom", "50% 0".
LengthPair ParsePosition(std::string_view text);
PictureSize ParsePictureSize(std::string_view text);
SharedList<Shadow> ParseShadows(std::string_view text);
SharedList<BackgroundLayer> ParseBackgroundLayers(std::string_view text);
SharedList<Transition> ParseTransitions(std::string_view text);

} // namespace Kestrava::Engine::Ui
