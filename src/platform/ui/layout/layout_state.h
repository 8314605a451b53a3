#pragma once

#include "platform/ui/box.h"
#include "platform/ui/length.h"

#include <array>
#include <limits>
#include <optional>

namespace Kestrava::Engine::Ui {

/// A size that is not known. It spreads through sums and fails every comparison, which layout relies on.
inline constexpr float Unknown = std::numeric_limits<float>::quiet_NaN();
inline constexpr Box NotLaidOut{Unknown, Unknown, Unknown, Unknown};

inline bool IsKnown(float value) {
    return value == value;
}

inline float KnownOr(float value, float fallback) {
    return IsKnown(value) ? value : fallback;
}

/// How wide a box's content is when it wraps wherever it can, and when it wraps nowhere.
struct WidthRange {
    float narrowest = 0.0f;
    float widest = 0.0f;
};

/// The size that a parent gives a child.
struct Allotment {
    Vec2 size{Unknown, Unknown};   ///< Its height is unknown while the content's height is being asked for.
    bool isHeightDefinite = false; ///< The height does not stem from the content, so percentages of it count.

    bool operator==(const Allotment&) const = default;
};

/// A node's geometry, and its answers to the questions that layout last asked. All sizes are of the border box.
struct LayoutState {
    Box box = NotLaidOut;
    Sides<float> margin;
    Sides<float> padding;
    Sides<float> frame; ///< Border plus padding.
    Vec2 maxScroll{};
    bool isShown = false; ///< As of the last layout.

    std::optional<WidthRange> widths;
    std::array<Vec2, 2> heightAtWidth{Vec2(Unknown), Vec2(Unknown)}; ///< Newest first.
    Allotment arrangedFor;

    /// Exactly as layout measured it, which the box's edges give only up to rounding.
    Vec2 ContentSize() const { return arrangedFor.size - Vec2(frame.Horizontal(), frame.Vertical()); }

    void Forget() {
        widths.reset();
        heightAtWidth.fill(Vec2(Unknown));
        arrangedFor = {};
    }
};

} // namespace Kestrava::Engine::Ui
