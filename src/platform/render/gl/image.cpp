/*
 * Decodes SVG text into RGBA pixels, edits and saves pictures, and reads back the screen. SDL's
 * surfaces and streams sit in owners that release them even when an error is thrown. Pictures keep
 * their top row first, so ReadScreen has to flip what GL delivers.
 */
#include "platform/render/gl/image.h"

#include "base/errors.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Kestrava::Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// The stream borrows the bytes, so they must outlive it.
Stream Open(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// A failed decoding arrives as a null surface and is passed on as null, so that it and a failed
// conversion share one throw.
Image ToImage(Surface decoded) {
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        throw FormatError(std::string("Cannot read a picture: ") + SDL_GetError() + ".");
    Image image({rgba->w, rgba->h});
    // Copied row by row, because a surface's rows may be padded beyond their pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Pixel));
    return image;
}

} // namespace

Image::Image(PixelSize size, Pixel fill) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

Image Image::FromSvg(std::string_view text, PixelSize size) {
    const Stream stream = Open(text);
    return ToImage(Surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : nullptr));
}

// Overwrites alpha as well, without blending. The loop bounds do the clipping: a source 4 wide at
// x = -1 fills columns 0 to 2 from its own columns 1 to 3.
void Image::Paste(const Image& source, PixelSize corner) {
    const PixelSize end = glm::min(corner + source.size, size);
    for (int y = std::max(corner.y, 0); y < end.y; ++y) {
        for (int x = std::max(corner.x, 0); x < end.x; ++x)
            At(x, y) = source.At(x - corner.x, y - corner.y);
    }
}

void Image::Premultiply() {
    for (Pixel& pixel : pixels) {
        // Adding 127 rounds to the nearest value, and an alpha of 255 leaves the colour unchanged.
        // A second call would darken the picture again.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
}

void Image::SavePng(const std::string& path) const {
    // The surface only borrows the pixels, and saving only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 32,
                                                             size.x * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw IoError("Cannot write " + path + ": " + SDL_GetError() + ".");
}

Image ReadScreen(PixelSize size) {
    Image image(size);
    // The default framebuffer stays bound afterwards, for drawing as well as reading.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first. Rows are swapped from the outside in: of 5 rows, 0 and 4
    // then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + size.x, &image.At(0, size.y - 1 - y));
    for (Pixel& pixel : image.pixels)
        pixel[3] = 255;
    return image;
}

} // namespace Kestrava::Engine
