#pragma once

#include "platform/ui/length.h"
#include "platform/ui/sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Kestrava::Engine::Ui {

/// An immutable list that many styles share, so that copying a style allocates nothing.
template <class T>
class SharedList {
public:
    SharedList() = default;
    explicit SharedList(std::vector<T> items)
        : _items(items.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(items))) {}

    std::span<const T> Items() const { return _items ? std::span<const T>(*_items) : std::span<const T>(); }
    bool operator==(const SharedList& other) const {
        return _items == other._items || (_items && other._items && *_items == *other._items);
    }

private:
    std::shared_ptr<const std::vector<T>> _items;
};

/// A length in panel units, given what 100 % is. NaN for `auto`, and for a percentage of NaN.
inline float Resolve(Length length, float whole) {
    switch (length.unit) {
    case Length::Unit::Points:
        return length.value;
    case Length::Unit::Percent:
        return length.value * whole / 100.0f;
    default:
        return std::numeric_limits<float>::quiet_NaN();
    }
}

struct LengthPair {
    Length x;
    Length y;

    Vec2 Of(Vec2 whole) const { return {Resolve(x, whole.x), Resolve(y, whole.y)}; }
    bool operator==(const LengthPair&) const = default;
};

enum class FlexDirection : std::uint8_t { Column, ColumnReverse, Row, RowReverse };
enum class Align : std::uint8_t { Auto, Start, Center, End, Stretch, Baseline, SpaceBetween, SpaceAround, SpaceEvenly };
enum class Overflow : std::uint8_t { Visible, Hidden, Scroll };
enum class TextTransform : std::uint8_t { None, Uppercase, Lowercase };

struct LayoutStyle {
    bool isDisplayed = true;
    bool isAbsolute = false;
    bool wraps = false;
    FlexDirection direction = FlexDirection::Column;
    Align justifyContent = Align::Start;
    Align alignContent = Align::Start;
    Align alignItems = Align::Stretch;
    Align alignSelf = Align::Auto;
    Overflow overflowX = Overflow::Visible;
    Overflow overflowY = Overflow::Visible;
    float grow = 0.0f;
    float shrink = 0.0f;
    float aspectRatio = 0.0f; ///< Width over height; 0 for none.
    float rowGap = 0.0f;
    float columnGap = 0.0f;
    Length basis;
    Length width;
    Length height;
    Length minWidth;
    Length minHeight;
    Length maxWidth;
    Length maxHeight;
    Sides<Length> margin{0.0f, 0.0f, 0.0f, 0.0f};
    Sides<Length> padding{0.0f, 0.0f, 0.0f, 0.0f};
    Sides<Length> inset;
    Sides<float> border;

    bool IsRow() const { return direction == FlexDirection::Row || direction == FlexDirection::RowReverse; }
    bool IsReversed() const {
        return direction == FlexDirection::RowReverse || direction == FlexDirection::ColumnReverse;
    }
    bool Clips() const { return overflowX != Overflow::Visible || overflowY != Overflow::Visible; }
    bool Scrolls() const { return overflowX == Overflow::Scroll || overflowY == Overflow::Scroll; }
    bool operator==(const LayoutStyle&) const = default;
};

/// What a text's glyphs and lines depend on. Inherited.
struct FontStyle {
    float size = 14.0f;
    float weight = 400.0f;
    Length lineHeight;           ///< A percentage is of the size.
    Length letterSpacing = 0.0f; ///< A percentage is of the size.
    bool isItalic = false;
    bool hasTabularDigits = false;
    bool wraps = true;
    TextTransform transform = TextTransform::None;

    bool operator==(const FontStyle&) const = default;
};

/// How a text is fitted into its box.
struct TextFit {
    bool hasEllipsis = false;
    float maxLines = 0.0f; ///< 0 for any number.
    Align verticalAlign = Align::Center;

    bool operator==(const TextFit&) const = default;
};

struct Shadow {
    Vec2 offset{};
    float blur = 0.0f;
    float spread = 0.0f;
    Color color;
    bool isInset = false;

    bool operator==(const Shadow&) const = default;
};

inline const Color NoColor{0.0f, 0.0f, 0.0f, 0.0f};
inline const Color NoTint{1.0f, 1.0f, 1.0f, 1.0f};

/// What is inherited and changes only the picture.
struct InkStyle {
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    Align textAlign = Align::Start;
    bool isVisible = true;
    SharedList<Shadow> textShadows;
    float outlineWidth = 0.0f;
    Color outlineColor = NoColor;

    bool operator==(const InkStyle&) const = default;
};

struct Gradient {
    enum class Kind : std::uint8_t { Linear, Radial, Conic };
    struct Stop {
        Length position; ///< Along the gradient; a conic one's angles are percentages of a turn.
        Color color;

        bool operator==(const Stop&) const = default;
    };

    Kind kind = Kind::Linear;
    bool repeats = false;
    bool isCircle = false;
    float degrees = 180.0f; ///< Clockwise from up: where a linear one runs to, or a conic one starts.
    LengthPair center{Percent(50.0f), Percent(50.0f)};
    std::vector<Stop> stops;

    bool operator==(const Gradient&) const = default;
};

/// A picture, or a gradient when there is no picture.
struct BackgroundLayer {
    Sprite picture;
    Gradient gradient;

    bool operator==(const BackgroundLayer&) const = default;
};

struct PictureSize {
    bool covers = false;
    LengthPair size; ///< With both `auto` the picture fits, or covers.

    bool operator==(const PictureSize&) const = default;
};

struct BoxStyle {
    Color background = NoColor;
    SharedList<BackgroundLayer> layers; ///< Topmost first.
    PictureSize pictureSize;
    LengthPair picturePosition{Percent(50.0f), Percent(50.0f)};
    Color pictureTint = NoTint;
    Sides<Color> borderColor{NoColor, NoColor, NoColor, NoColor};
    /// Each side stands for the corner at which it begins, going clockwise: `top` is the top left.
    Sides<Length> radii{0.0f, 0.0f, 0.0f, 0.0f};
    SharedList<Shadow> shadows; ///< Topmost first.
    LengthPair origin{Percent(50.0f), Percent(50.0f)};
    bool isPickable = true;

    bool operator==(const BoxStyle&) const = default;
};

/// The properties that transitions can move.
struct Pose {
    float opacity = 1.0f;
    LengthPair translate{0.0f, 0.0f};
    Vec2 scale{1.0f, 1.0f};
    float degrees = 0.0f;

    bool operator==(const Pose&) const = default;
};

enum class PoseChannel : std::uint8_t { Opacity, Translate, Scale, Rotate };

struct Transition {
    PoseChannel channel = PoseChannel::Opacity;
    float seconds = 0.0f;
    float delaySeconds = 0.0f;
    std::array<float, 4> curve{}; ///< The two control points of the easing's cubic Bézier.

    bool operator==(const Transition&) const = default;
};

/// All that sheets, inline style and inheritance say about one element, grouped by what a change invalidates.
struct ComputedStyle {
    LayoutStyle layout;
    FontStyle font;
    TextFit fit;
    InkStyle ink;
    BoxStyle box;
    Pose pose;
    SharedList<Transition> transitions;
};

} // namespace Kestrava::Engine::Ui
