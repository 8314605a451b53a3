/*
 * Loads pictures by asset name and keeps them in two separate maps, as textures for the graphics
 * library and as images in memory. `Prefetch` puts a future into `_decoding`; the first `Get` or
 * `Picture` to miss its own map takes that future out through `ReadImage`, or decodes on the spot
 * if there is none. `IsReady` only looks at the futures, and `_frame` tells `ForgetTextures` which
 * pictures have gone out of use.
 */
#include "platform/render/passes/gpu_assets.h"

#include "base/assets.h"
#include "platform/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace Kestrava::Engine {
namespace {

Image Decode(const std::string& svg) {
    Image image = Image::FromSvg(svg);
    image.Premultiply();
    return image;
}

/// Waits for the picture where it is being decoded already.
Image ReadImage(const Texture& texture, std::map<std::string, std::future<Image>>& decoding) {
    // Opaque white is the same with premultiplied alpha, so this pixel needs no `Decode`.
    if (!texture)
        return Image({1, 1}, {255, 255, 255, 255});
    if (const auto started = decoding.find(texture.asset); started != decoding.end()) {
        // A future yields its result only once, so its entry goes too. If `Get` took the picture,
        // a later `Picture` of the same asset decodes it again.
        Image image = started->second.get();
        decoding.erase(started);
        return image;
    }
    return Decode(ReadAsset(texture.asset));
}

} // namespace

const ShaderProgram& GpuAssets::Use(const std::string& shader) {
    // The program is built only on the first request for its name, and map entries stay put, so
    // the reference outlasts later additions.
    const ShaderProgram& program = _shaders.try_emplace(shader, shader).first->second;
    program.Use();
    return program;
}

const ShaderProgram& GpuAssets::Use(const Material& material, const MaterialProperties& overrides) {
    const ShaderProgram& program = Use(material.shader);
    Apply(program, material.properties);
    // Set last, so that an override wins over a material's value of the same name.
    Apply(program, overrides);
    return program;
}

const GpuTexture& GpuAssets::Get(const Texture& texture) {
    if (const auto known = _textures.find(texture.asset); known != _textures.end())
        return known->second;
    Image image = ReadImage(texture, _decoding);
    return _textures.try_emplace(texture.asset, image, GpuTexture::Filter::Linear, GpuTexture::Wrap::Repeat)
        .first->second;
}

const Image& GpuAssets::Picture(const Texture& texture) {
    if (const auto known = _pictures.find(texture.asset); known != _pictures.end()) {
        known->second.lastUse = _frame;
        return known->second.image;
    }
    return _pictures.try_emplace(texture.asset, ReadImage(texture, _decoding), _frame).first->second.image;
}

bool GpuAssets::IsReady(const std::vector<Material>& materials, const MaterialProperties& overrides) const {
    return IsReady(overrides) &&
           std::ranges::all_of(materials, [&](const Material& material) { return IsReady(material.properties); });
}

bool GpuAssets::IsReady(const MaterialProperties& properties) const {
    return std::ranges::all_of(properties.All(), [&](const auto& entry) {
        const auto* texture = std::get_if<Texture>(&entry.second);
        // Plain values, and textures that nobody has begun to decode, give the end and count as
        // ready.
        const auto started = texture ? _decoding.find(texture->asset) : _decoding.end();
        return started == _decoding.end() ||
               started->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

void GpuAssets::ForgetTextures() {
    _textures.clear();
    // In frame 10, a picture last used in frame 9 stays and one from frame 8 goes, ending any
    // reference to it that `Picture` gave.
    std::erase_if(_pictures, [&](const auto& entry) { return entry.second.lastUse + 1 < _frame; });
}

void GpuAssets::Prefetch(const std::vector<Material>& materials, const MaterialProperties& overrides) {
    for (const Material& material : materials)
        Prefetch(material.properties);
    Prefetch(overrides);
}

void GpuAssets::Prefetch(const MaterialProperties& properties) {
    for (const auto& [name, value] : properties.All()) {
        const auto* texture = std::get_if<Texture>(&value);
        if (texture == nullptr || !*texture || _textures.contains(texture->asset) ||
            _pictures.contains(texture->asset) || _decoding.contains(texture->asset))
            continue;
        // The file is read here, since finding assets is not meant for other threads; only decoding is moved.
        _decoding.emplace(texture->asset, std::async(std::launch::async, Decode, ReadAsset(texture->asset)));
    }
}

// Textures ignore their name and all bind to unit 0, so the last one applied remains.
void GpuAssets::Apply(const ShaderProgram& program, const MaterialProperties& properties) {
    for (const auto& [name, value] : properties.All()) {
        if (const auto* number = std::get_if<float>(&value))
            program.Set(name, *number);
        else if (const auto* color = std::get_if<Color>(&value))
            program.Set(name, color->Rgba());
        else
            Get(std::get<Texture>(value)).Bind(0);
    }
}

void AddVertexStream(VertexArray& array) {
    array.AddStream(sizeof(Vertex), {{0, 3, offsetof(Vertex, position)},
                                     {1, 3, offsetof(Vertex, normal)},
                                     {2, 2, offsetof(Vertex, uv)},
                                     {3, 4, offsetof(Vertex, color), VertexAttribute::Type::UnitByte},
                                     {4, 1, offsetof(Vertex, channel)}});
}

// A vertex has one index for all streams, so posed vertices must keep the mesh's order to match
// their uv, colour and channel.
void AddPosedStream(VertexArray& array) {
    array.AddStream(sizeof(PosedVertex),
                    {{0, 3, offsetof(PosedVertex, position)}, {1, 3, offsetof(PosedVertex, normal)}});
}

} // namespace Kestrava::Engine
