#pragma once

#include <cstdint>

#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/gl/vertex_array.h"
#include "platform/render/material.h"

#include <future>

namespace Kestrava::Engine {

/// The shaders and textures that one camera has needed so far.
class GpuAssets {
public:
    /// The texture unit that materials leave free for the shadow map.
    static constexpr int ShadowUnit = 1;

    /// Puts the shader in use.
    const ShaderProgram& Use(const std::string& shader);
    /// Puts the material's shader in use, with its values and then the overrides. It may have one texture.
    const ShaderProgram& Use(const Material& material, const MaterialProperties& overrides);

    /// With premultiplied alpha.
    const GpuTexture& Get(const Texture& texture);
    /// The same picture in memory, for what is drawn on the processor.
    const Image& Picture(const Texture& texture);
    /// Begins to decode the textures of the materials and overrides on a thread of their own, unless they are known
    /// or on their way, so that their first use does not stall a frame. A picture takes tens of milliseconds.
    void Prefetch(const std::vector<Material>& materials, const MaterialProperties& overrides);
    /// Whether the textures of the materials and overrides are ready for use, none of them still being decoded.
    bool IsReady(const std::vector<Material>& materials, const MaterialProperties& overrides) const;
    /// Frees every texture, and every picture not asked for in this frame or the last; those still in use are read
    /// again. Decoding that has begun goes on, since the frame would otherwise wait for it.
    void ForgetTextures();
    /// Marks the start of a frame, for what `ForgetTextures` keeps.
    void BeginFrame() { ++_frame; }

private:
    void Apply(const ShaderProgram& program, const MaterialProperties& properties);
    void Prefetch(const MaterialProperties& properties);

    std::map<std::string, ShaderProgram> _shaders;
    std::map<std::string, GpuTexture> _textures;
    struct KeptPicture {
        Image image;
        std::uint64_t lastUse = 0; ///< The frame that last asked for it.
    };

    bool IsReady(const MaterialProperties& properties) const;

    std::map<std::string, KeptPicture> _pictures;
    std::uint64_t _frame = 0;
    std::map<std::string, std::future<Image>> _decoding;
};

// Every mesh shader takes position, normal, uv, colour and channel at the locations 0 to 4.

/// Adds a stream of `Vertex` that feeds all five.
void AddVertexStream(VertexArray& array);
/// Adds a stream of `PosedVertex` that takes over position and normal.
void AddPosedStream(VertexArray& array);

} // namespace Kestrava::Engine
