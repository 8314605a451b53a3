#pragma once

#include "platform/render/gl/image.h"
#include "platform/ui/paint/shape.h"

namespace Kestrava::Engine::Ui {

inline Vec4 Premultiplied(Color color) {
    return {color.Rgb() * color.a, color.a};
}

/// A gradient fitted to its box.
struct FittedGradient {
    static constexpr int RampWidth = 256; ///< ui.frag knows it too.

    struct Stop {
        float position;
        Vec4 color; ///< Premultiplied.
    };

    explicit FittedGradient(const GradientFill& fill);

    /// From the shape's pixels to where positions are measured: x for a linear gradient, the distance from the origin
    /// for a radial one, the turn from straight up for a conic one.
    Affine space;
    std::vector<Stop> stops;

    /// From the first stop to the last, and never 0.
    float Span() const;
    /// The colours over that span.
    Image Ramp() const;
    std::uint64_t RampKey() const;
};

} // namespace Kestrava::Engine::Ui
