#pragma once

#include "platform/render/gl/gl_name.h"
#include "platform/render/gl/image.h"

namespace Kestrava::Engine {

/// A texture in GL's memory. An image's top row lies at v = 0.
class GpuTexture {
public:
    enum class Filter { Nearest, Linear, Mipmapped };
    enum class Wrap { Clamp, Repeat };

    /// RGBA8 with undefined content.
    GpuTexture(PixelSize size, Filter filter, Wrap wrap = Wrap::Clamp);
    GpuTexture(const Image& image, Filter filter, Wrap wrap = Wrap::Clamp);
    /// A depth texture for a `sampler2DShadow`.
    static GpuTexture ForShadows(PixelSize size);

    PixelSize Size() const { return _size; }
    unsigned Name() const { return _texture.Get(); }

    /// Replaces a part. Mipmaps are not rebuilt.
    void Write(const Image& image, PixelSize corner);
    /// Replaces a part with the same part of a picture as large as the texture, from its first row up.
    void Write(const std::vector<Pixel>& picture, PixelSize corner, PixelSize size);
    void Bind(int unit) const;

private:
    GpuTexture(PixelSize size, unsigned format, Filter filter, Wrap wrap);

    GlName _texture{GlName::Kind::Texture};
    PixelSize _size;
};

} // namespace Kestrava::Engine
