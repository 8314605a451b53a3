#include "platform/ui/draw/batcher.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Kestrava::Engine::Ui {
namespace {

std::string DefinesFor(unsigned features) {
    std::string defines;
    for (const char* name :
         {"COPY", "TEXTURED", "LINEAR", "RADIAL", "CONIC", "REPEATS", "ROUNDED", "HOLLOW", "CLIPPED"}) {
        if ((features & 1) != 0) {
            defines.append("#define ").append(name).append("\n");
        }
        features >>= 1;
    }
    return defines;
}

} // namespace

Batcher::Batcher() {
    constexpr std::size_t Radii = offsetof(RoundedBox, radii);
    _array.AddStream(sizeof(Vertex), {{0, 2, offsetof(Vertex, position)},
                                      {1, 4, offsetof(Vertex, color)},
                                      {2, 4, offsetof(Vertex, inShape)},
                                      {3, 4, offsetof(Vertex, outer)},
                                      {4, 4, offsetof(Vertex, outer) + Radii},
                                      {5, 4, offsetof(Vertex, inner)},
                                      {6, 4, offsetof(Vertex, inner) + Radii},
                                      {7, 2, offsetof(Vertex, softness)},
                                      {8, 4, offsetof(Vertex, ramp)},
                                      {9, 4, offsetof(Vertex, clip)},
                                      {10, 4, offsetof(Vertex, clip) + Radii}});
}

void Batcher::Begin(Vec2 targetSize, bool isScreen) {
    const float up = isScreen ? -1.0f : 1.0f;
    _targetSize = targetSize;
    _toTarget = {2.0f / targetSize.x, up * 2.0f / targetSize.y, -1.0f, -up};
    _topBatch.Reset(targetSize);
}

void Batcher::Add(const DrawState& state, std::span<const Vertex> polygon, const Box& bounds) {
    std::vector<Vertex>& vertices = BatchFor(state, bounds).vertices;
    for (std::size_t corner = 2; corner < polygon.size(); ++corner) {
        vertices.push_back(polygon[0]);
        vertices.push_back(polygon[corner - 1]);
        vertices.push_back(polygon[corner]);
    }
}

Batcher::Batch& Batcher::BatchFor(const DrawState& state, const Box& bounds) {
    std::size_t index = 0;
    _topBatch.ForTouched(bounds, [&index](std::size_t top) { index = std::max(index, top); });
    while (index < _batchCount && _batches[index].state != state) {
        ++index;
    }
    if (index == _batchCount) {
        _batches.resize(std::max(_batches.size(), ++_batchCount));
        _batches[index].state = state;
    }
    _topBatch.ForTouched(bounds, [index](std::size_t& top) { top = index; });
    return _batches[index];
}

void Batcher::Flush() {
    const auto batches = std::span(_batches).first(std::exchange(_batchCount, 0));
    if (batches.empty()) {
        return;
    }
    _upload.clear();
    for (const Batch& batch : batches) {
        _upload.insert(_upload.end(), batch.vertices.begin(), batch.vertices.end());
    }
    _array.SetVertices(0, _upload);

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t first = 0;
    for (Batch& batch : batches) {
        Apply(batch.state);
        _array.Draw(first, batch.vertices.size());
        first += batch.vertices.size();
        batch.vertices.clear();
    }
    glDisable(GL_BLEND);
    _topBatch.Reset(_targetSize);
}

void Batcher::Apply(const DrawState& state) {
    auto program = _programs.find(state.features);
    if (program == _programs.end()) {
        program = _programs.try_emplace(state.features, "ui", DefinesFor(state.features)).first;
    }
    program->second.Use();
    program->second.Set("uToTarget", _toTarget);
    if (state.texture != nullptr) {
        state.texture->Bind(0);
    }
    (state.blends ? glEnable : glDisable)(GL_BLEND);
}

} // namespace Kestrava::Engine::Ui
