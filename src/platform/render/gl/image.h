#pragma once

#include "platform/scene/math.h"

#include <array>
#include <string>
#include <vector>

namespace Kestrava::Engine {

/// Red, green, blue and straight alpha, in sRGB.
using Pixel = std::array<std::uint8_t, 4>;

/// A picture in memory, top row first. It needs no GL context.
struct Image {
    PixelSize size{};
    std::vector<Pixel> pixels;

    Image() = default;
    explicit Image(PixelSize size, Pixel fill = {});

    /// Drawn as large as fits in `size`, keeping its shape; a side of 0 is free, and both 0 give the document's size.
    /// Text that is no picture is a FormatError.
    static Image FromSvg(std::string_view text, PixelSize size = {});

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    /// Replaces the pixels under `source`, whose top left goes to `corner`. What falls outside is dropped.
    void Paste(const Image& source, PixelSize corner);
    /// Multiplies the colours by their alpha, so that filtering brings no fringes.
    void Premultiply();
    void SavePng(const std::string& path) const;
};

/// The default framebuffer of the current GL context, made opaque.
Image ReadScreen(PixelSize size);

} // namespace Kestrava::Engine
