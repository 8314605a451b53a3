#pragma once

#include "platform/ui/panel.h"
#include "ui/kit/design_tokens.h"
#include "ui/kit/elements.h"

/// Builders for the canvas layer, which is styled from code and the design tokens instead of from sheets. Lengths are
/// canvas units. Each builder appends what it makes to `parent`, and nothing takes the pointer unless it says so.
namespace Kestrava::UI::UiKit {

inline const Engine::PanelSettings CanvasSettings{
    .sortingOrder = 100, .referenceSize = {1080, 2340}, .matchHeight = 0.5f};
/// The toasts' layer: the canvas's units, above every popup, the stand-ins for a phone's own dialogs among them, so
/// that the answer to a tap inside a popup is never dimmed by it. Scaled as the home screen is, so that in a window of
/// any shape a toast fits the game's column and sits on its navigation bar.
inline const Engine::PanelSettings ToastLayerSettings{
    .sortingOrder = 45000, .referenceSize = {1080, 2340}, .showsWholeReference = true};

inline constexpr Color ScreenBg = Core::DesignTokens::Bg;
inline constexpr Color PanelBg = Core::DesignTokens::Panel;
inline constexpr Color CardBg = Core::DesignTokens::Card;
inline constexpr Color FightZoneBg = Core::DesignTokens::FightZoneBg;
inline constexpr Color TextPrimary = Core::DesignTokens::TextMain;
inline constexpr Color TextSecondary = Core::DesignTokens::TextDim;
inline constexpr Color BtnActiveBg = Core::DesignTokens::Blue;
inline constexpr Color BtnActiveText{1, 1, 1, 1};
inline constexpr Color Gold = Core::DesignTokens::Gold;
inline constexpr Color Danger = Core::DesignTokens::Danger;
inline constexpr Color DangerBg = Core::DesignTokens::DangerBg;
inline constexpr Color Success = Core::DesignTokens::Success;
inline constexpr Color SuccessBg = Core::DesignTokens::SuccessBg;
inline constexpr Color Disabled = Core::DesignTokens::Disabled;
inline constexpr Color FightTextPrimary = Core::DesignTokens::FightZoneTextMain;
inline constexpr Color FightTextSecondary = Core::DesignTokens::FightZoneTextDim;
inline constexpr Color FightTrackBg = Core::DesignTokens::FightZoneDarker;

enum class FontStyle { Normal, Bold };
enum class TextAlign { Left, Center, Right };

Element Group(const Element& parent, std::string_view name);
Element Img(const Element& parent, std::string_view name, Color color, bool raycast = false);
Element RoundedImg(const Element& parent, std::string_view name, Color color, float radius, bool shadow = false,
                   bool bigShadow = false, bool raycast = false);
/// Rich text on one line.
Element Text(const Element& parent, std::string_view name, std::string_view text, float size, Color color,
             FontStyle style = FontStyle::Normal, TextAlign align = TextAlign::Center);
Element RoundedPanel(const Element& parent, std::string_view name, float height, float radius, bool shadow);
Element Panel(const Element& parent, std::string_view name, float height);
/// Takes the pointer and plays the tap sound. Its caption is the child "Label".
Element Btn(const Element& parent, std::string_view name, std::string_view label, float fontSize);
/// A blank stand-in for an icon.
Element IconSquare(const Element& parent, std::string_view name, float size);
Element IconSquare(const Element& parent, std::string_view name, float size, std::string_view glyph, Color tint);
/// Dims what is behind it by `dim`, 0..1, and takes the pointer.
Element Overlay(const Element& canvasRoot, std::string_view name, float dim);

// These restyle an element and answer it.

/// Fills its parent, but for `inset` on every side.
Element Stretch(const Element& element, float inset = 0);
/// Takes it out of its parent's layout and gives it this box in the parent.
Element Place(const Element& element, const Box& box);
Element Shadow(const Element& target, bool big);
Element Border(const Element& element, float thickness, Color color);
Element VLayout(const Element& element, float padH, float padV, float spacing);
Element HLayout(const Element& element, float padH, float padV, float spacing);

} // namespace Kestrava::UI::UiKit
