/*
 * Builds canvas elements in layers: a bare group gets a colour, then rounded corners and perhaps a
 * shadow, and panels, buttons and icon squares start from that rounded image. A new element
 * ignores the pointer until a later layer turns picking on. Looks are written as inline styles,
 * partly as CSS text, and the restyling helpers answer the element so that calls chain.
 */
#include "ui/kit/canvas/ui_kit.h"

#include "ui/kit/audio/ui_sounds.h"

#include <fmt/core.h>

namespace Kestrava::UI::UiKit {
namespace {

namespace Tokens = Core::DesignTokens;

// Colour channels run 0..1 here, while CSS takes 0..255 for red, green and blue but 0..1 for
// alpha. Opaque white becomes "rgba(255, 255, 255, 1.000)".
std::string Css(Color color) {
    return fmt::format("rgba({:.0f}, {:.0f}, {:.0f}, {:.3f})", 255 * color.r, 255 * color.g, 255 * color.b, color.a);
}

Element Square(const Element& parent, std::string_view name, float size, Color color) {
    return RoundedImg(parent, name, color, Tokens::RadiusChip).SetWidth(size).SetHeight(size);
}

Element Layout(const Element& element, std::string_view direction, float padH, float padV, float spacing) {
    // CSS reads two padding values as vertical, then horizontal, the reverse of this parameter
    // order: padH 24 and padV 12 give "padding: 12 24".
    return element.Style(fmt::format("flex-direction: {}; padding: {} {}; gap: {}", direction, padV, padH, spacing));
}

} // namespace

Element Group(const Element& parent, std::string_view name) {
    return parent.Add(Div().SetName(name).SetPickable(false));
}

Element Img(const Element& parent, std::string_view name, Color color, bool raycast) {
    // Group has already turned picking off, so `raycast` must be applied after it.
    return Group(parent, name).SetBackgroundColor(color).SetPickable(raycast);
}

Element RoundedImg(const Element& parent, std::string_view name, Color color, float radius, bool shadow, bool bigShadow,
                   bool raycast) {
    // The radius is at least 1, even when 0 is asked for.
    const Element image = Img(parent, name, color, raycast).Set("border-radius", std::max(radius, 1.0f));
    // `bigShadow` counts only together with `shadow`; alone it changes nothing.
    return shadow ? Shadow(image, bigShadow) : image;
}

Element Text(const Element& parent, std::string_view name, std::string_view text, float size, Color color,
             FontStyle style, TextAlign align) {
    // Indexed by TextAlign, so the order must match that enum; a value past the end makes at()
    // throw.
    constexpr std::array Alignments{"left", "center", "right"};
    const Element label = parent.Add(Label(text).SetName(name).SetRichText().SetPickable(false));
    label.SetFontSize(size).SetColor(color);
    // Normal text is already semi-bold, at weight 600.
    return label.Style(fmt::format("white-space: nowrap; font-weight: {}; text-align: {}",
                                   style == FontStyle::Bold ? 800 : 600,
                                   Alignments.at(static_cast<std::size_t>(align))));
}

Element RoundedPanel(const Element& parent, std::string_view name, float height, float radius, bool shadow) {
    return RoundedImg(parent, name, PanelBg, radius, shadow).SetHeight(height);
}

Element Panel(const Element& parent, std::string_view name, float height) {
    return RoundedPanel(parent, name, height, Tokens::RadiusCard, true);
}

Element Btn(const Element& parent, std::string_view name, std::string_view label, float fontSize) {
    // Only the button takes the pointer. Its label, made by Text, stays unpickable, so a tap on
    // the caption lands on the button itself.
    const Element button = RoundedImg(parent, name, BtnActiveBg, Tokens::RadiusButton).SetPickable(true);
    Stretch(Text(button, "Label", label, fontSize, BtnActiveText, FontStyle::Bold));
    return button.OnClick([] { MetaUI::UiSounds::Play(MetaUI::UiSfx::Tap); });
}

Element IconSquare(const Element& parent, std::string_view name, float size) {
    constexpr float FillInset = 0.28f;
    const Element square = Square(parent, name, size, PanelBg);
    // The inset grows with the square: at size 100 it leaves 28 on each side and a fill 44 wide.
    Stretch(Img(square, "Fill", TextSecondary), FillInset * size);
    return square;
}

Element IconSquare(const Element& parent, std::string_view name, float size, std::string_view glyph, Color tint) {
    constexpr float GlyphShare = 0.56f;
    const Element square = Square(parent, name, size, tint);
    // The font size follows the square too, so a size of 100 gives a glyph of 56.
    Stretch(Text(square, "Glyph", glyph, GlyphShare * size, TextPrimary));
    return square;
}

Element Overlay(const Element& canvasRoot, std::string_view name, float dim) {
    // Picking is on so that taps stop here instead of reaching what the overlay dims.
    return Stretch(Img(canvasRoot, name, Tokens::IconFill.WithAlpha(dim), true));
}

Element Stretch(const Element& element, float inset) {
    return element.Style("position: absolute").Set("inset", inset);
}

Element Place(const Element& element, const Box& box) {
    element.Style("position: absolute").SetLeft(box.left).SetTop(box.top);
    // A box whose edges are crossed would have a negative size, so it collapses to zero instead.
    return element.SetWidth(std::max(box.Width(), 0.0f)).SetHeight(std::max(box.Height(), 0.0f));
}

Element Shadow(const Element& target, bool big) {
    const float offset = big ? Tokens::ShadowModalOffsetY : Tokens::ShadowCardOffsetY;
    const float blur = big ? Tokens::ShadowModalBlur : Tokens::ShadowCardBlur;
    const float alpha = big ? Tokens::ShadowModalAlpha : Tokens::ShadowCardAlpha;
    // The horizontal offset is always 0, so the shadow falls straight along the vertical; `big`
    // picks the modal tokens over the card ones.
    return target.Style(fmt::format("box-shadow: 0 {} {} {}", offset, blur, Css(Tokens::IconFill.WithAlpha(alpha))));
}

Element Border(const Element& element, float thickness, Color color) {
    return element.Style(fmt::format("border: {}px solid {}", thickness, Css(color)));
}

Element VLayout(const Element& element, float padH, float padV, float spacing) {
    return Layout(element, "column", padH, padV, spacing);
}

Element HLayout(const Element& element, float padH, float padV, float spacing) {
    return Layout(element, "row", padH, padV, spacing);
}

} // namespace Kestrava::UI::UiKit
