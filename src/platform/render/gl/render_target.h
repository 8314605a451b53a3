#pragma once

#include "platform/render/gl/gpu_texture.h"

#include <optional>

namespace Kestrava::Engine {

/// Something to draw into that can then be read as a texture, whose bottom row lies at v = 0.
class RenderTarget {
public:
    enum class Kind { Color, ColorWithDepth, ShadowMap };

    RenderTarget(PixelSize size, Kind kind, GpuTexture::Filter filter = GpuTexture::Filter::Linear);

    PixelSize Size() const { return _texture.Size(); }
    const GpuTexture& Texture() const { return _texture; }
    GpuTexture& Texture() { return _texture; }

    /// Directs drawing here, with the viewport on the whole target.
    void Bind() const;
    /// Binds the target, fills it and resets its depth.
    void Clear(Color color = {0, 0, 0, 0}) const;
    /// Copies a part, scaled if need be, to wherever drawing is directed. Corners are bottom left.
    void CopyOut(PixelSize fromCorner, PixelSize fromSize, PixelSize toCorner, PixelSize toSize) const;
    /// What the target holds, from its bottom row up.
    std::vector<Pixel> Read() const;
    /// Directs drawing to the default framebuffer, with the viewport on all of it.
    static void BindScreen(PixelSize size);

private:
    GpuTexture _texture;
    std::optional<GlName> _depth;
    GlName _framebuffer{GlName::Kind::Framebuffer};
};

} // namespace Kestrava::Engine
