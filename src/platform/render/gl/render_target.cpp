/*
 * Ties a texture to a framebuffer, so that it can be drawn into, cleared, copied out and read
 * back. Where drawing goes is state of the GL context: the constructor, Bind, Clear and BindScreen
 * change it together with the viewport. CopyOut and Read change only the framebuffer that is read
 * from.
 */
#include "platform/render/gl/render_target.h"

#include "base/errors.h"

#include <GLES3/gl3.h>

namespace Kestrava::Engine {

RenderTarget::RenderTarget(PixelSize size, Kind kind, GpuTexture::Filter filter)
    : _texture(kind == Kind::ShadowMap ? GpuTexture::ForShadows(size) : GpuTexture(size, filter)) {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, kind == Kind::ShadowMap ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, _texture.Name(), 0);
    // This depth serves drawing alone and is never sampled, so a renderbuffer will do. A shadow
    // map's depth is its texture.
    if (kind == Kind::ColorWithDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, _depth.emplace(GlName::Kind::Renderbuffer).Get());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth->Get());
    }
    // If this throws, the members already built delete their GL objects.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw IoError("The graphics driver refused a render target.");
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTarget::Clear(Color color) const {
    Bind();
    glClearColor(color.r, color.g, color.b, color.a);
    // GL clears within the scissor box and the write masks in force, so both must be open for a
    // full reset.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::CopyOut(PixelSize fromCorner, PixelSize fromSize, PixelSize toCorner, PixelSize toSize) const {
    const PixelSize fromEnd = fromCorner + fromSize;
    const PixelSize toEnd = toCorner + toSize;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Get());
    // Equal sizes are copied pixel for pixel; only a scaled copy is smoothed.
    glBlitFramebuffer(fromCorner.x, fromCorner.y, fromEnd.x, fromEnd.y, toCorner.x, toCorner.y, toEnd.x, toEnd.y,
                      GL_COLOR_BUFFER_BIT, fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

// For the colour kinds only, since a shadow map has no colour to read.
std::vector<Pixel> RenderTarget::Read() const {
    std::vector<Pixel> pixels(static_cast<std::size_t>(Size().x) * Size().y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Get());
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void RenderTarget::BindScreen(PixelSize size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

} // namespace Kestrava::Engine
