#pragma once

#include "platform/render/gl/image.h"

#include <memory>

namespace Kestrava::Engine {

/// Sets a line of world text as a picture: white letters in a dark rim.
class LabelFont {
public:
    static constexpr int PixelsPerEm = 48;

    /// A font that is not installed is an IoError.
    LabelFont();
    ~LabelFont();

    /// With premultiplied alpha, and the capitals in the middle.
    Image Render(std::string_view text) const;

private:
    struct Face;
    std::unique_ptr<Face> _face;
};

} // namespace Kestrava::Engine
