/*
 * Allocates 2D textures of fixed size and uploads pixels into them. Every way of making one runs
 * through the private constructor, which leaves the texture bound to unit 0 for the calls that
 * follow. Writing binds unit 0 too, so it replaces whatever texture was bound there.
 */
#include "platform/render/gl/gpu_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace Kestrava::Engine {

GpuTexture::GpuTexture(PixelSize size, unsigned format, Filter filter, Wrap wrap) : _size(size) {
    const bool mipmapped = filter == Filter::Mipmapped;
    const GLint magnify = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // One level for each halving down to a single pixel: a longer side of 256 or 300 gives 9.
    const int levels = mipmapped ? static_cast<int>(std::bit_width(unsigned(std::max(size.x, size.y)))) : 1;
    Bind(0);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

GpuTexture::GpuTexture(PixelSize size, Filter filter, Wrap wrap) : GpuTexture(size, GL_RGBA8, filter, wrap) {}

GpuTexture::GpuTexture(const Image& image, Filter filter, Wrap wrap) : GpuTexture(image.size, filter, wrap) {
    // Comes before the mipmaps, which are computed from level 0 of the texture that Write leaves
    // bound.
    Write(image, {});
    if (filter == Filter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
}

GpuTexture GpuTexture::ForShadows(PixelSize size) {
    GpuTexture texture(size, GL_DEPTH_COMPONENT16, Filter::Linear, Wrap::Clamp);
    // A lookup then returns the outcome of a comparison with the stored depth, not the depth
    // itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    return texture;
}

void GpuTexture::Write(const Image& image, PixelSize corner) {
    Bind(0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

void GpuTexture::Write(const std::vector<Pixel>& picture, PixelSize corner, PixelSize size) {
    Bind(0);
    // Makes GL step by whole picture rows while it reads a narrower part. In a texture 100 wide,
    // corner (10, 2) starts at pixel 210 and the next row at 310.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, _size.x);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    &picture[static_cast<std::size_t>(corner.y) * _size.x + corner.x]);
    // This setting belongs to the context, and left in place it would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GpuTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Name());
}

} // namespace Kestrava::Engine
