/*
 * Gathers polygons as triangles in the order they come and redraws that order with few state
 * changes. Begin sets the transform and clears the grid of tiles; Add picks a batch through that
 * grid and notes a run of vertices; Flush sorts the runs by batch, uploads them and draws. The
 * transform is read only when drawing, so pending polygons must be flushed before Begin is called
 * for another target.
 */
#include "platform/ui/draw/batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Kestrava::Engine::Ui {
namespace {

// The names stand in the order of the bits of Feature, lowest first, and must follow any change
// there. Features 66, which is Textured and Rounded, defines TEXTURED and ROUNDED.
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

// Location 2 reads four floats, inShape and the inTexture right behind it, so those two must stay
// adjacent. Each RoundedBox takes two locations, one from its start and one from its radii.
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
    // Two scales, then two offsets. A y of 0 lands at -1 for a layer and at 1 for the screen,
    // which is what turns the screen's picture over.
    _toTarget = {2.0f / targetSize.x, up * 2.0f / targetSize.y, -1.0f, -up};
    _topBatch.Reset(targetSize);
}

void Batcher::Add(const DrawState& state, std::span<const Vertex> polygon, const Box& bounds) {
    const std::size_t batch = BatchFor(state, bounds);
    const std::size_t first = _added.size();
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3. Fewer than
    // three give none.
    for (std::size_t corner = 2; corner < polygon.size(); ++corner) {
        _added.push_back(polygon[0]);
        _added.push_back(polygon[corner - 1]);
        _added.push_back(polygon[corner]);
    }
    const std::size_t count = _added.size() - first;
    _batches[batch].vertexCount += count;
    if (count == 0) {
        return;
    }
    // Vertices added in succession lie side by side in the list, so a run of the same batch can
    // simply be lengthened.
    if (!_runs.empty() && _runs.back().batch == batch) {
        _runs.back().count += count;
    } else {
        _runs.push_back({batch, first, count});
    }
}

std::size_t Batcher::BatchFor(const DrawState& state, const Box& bounds) {
    std::size_t index = 0;
    // The search starts at the highest batch on any touched tile, since joining an earlier one
    // would put the polygon beneath what it should cover. If those tiles reach batch 1 and only
    // batch 0 has this state, a new batch 2 is made.
    _topBatch.ForTouched(bounds, [&index](std::size_t top) { index = std::max(index, top); });
    while (index < _batches.size() && _batches[index].state != state) {
        ++index;
    }
    if (index == _batches.size()) {
        _batches.push_back({state});
    }
    // The index is at least as high as what these tiles held, so overwriting keeps the highest.
    _topBatch.ForTouched(bounds, [index](std::size_t& top) { top = index; });
    return index;
}

void Batcher::Flush() {
    if (_batches.empty()) {
        return;
    }
    std::size_t first = 0;
    // Each batch starts where the one before ends: counts of 6, 3 and 9 give starts of 0, 6 and 9.
    for (Batch& batch : _batches) {
        batch.first = first;
        first += batch.vertexCount;
    }
    // Growing only where needed spares constructing the whole list again each frame.
    _upload.resize(_added.size());
    for (const Run& run : _runs) {
        Batch& batch = _batches[run.batch];
        const auto from = _added.begin() + static_cast<std::ptrdiff_t>(run.first);
        std::copy(from, from + static_cast<std::ptrdiff_t>(run.count),
                  _upload.begin() + static_cast<std::ptrdiff_t>(batch.first));
        // Here `first` serves as a write cursor, which keeps the order within a batch. It ends up
        // past the batch, so the drawing loop below counts its starts anew.
        batch.first += run.count;
    }
    _array.SetVertices(0, _upload);

    // Colours are premultiplied, so the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    first = 0;
    for (const Batch& batch : _batches) {
        Apply(batch.state);
        _array.Draw(first, batch.vertexCount);
        first += batch.vertexCount;
    }
    glDisable(GL_BLEND);
    _batches.clear();
    _added.clear();
    _runs.clear();
    // The grid holds indices into the batches just cleared.
    _topBatch.Reset(_targetSize);
}

void Batcher::WarmUp(const DrawState& state) {
    // The upload list is only filled and used within a flush, so borrowing it here leaves waiting
    // polygons untouched.
    _upload.assign(3, Vertex{});
    _array.SetVertices(0, _upload);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Apply(state);
    _array.Draw(0, _upload.size());
    glDisable(GL_BLEND);
    _upload.clear();
}

void Batcher::Apply(const DrawState& state) {
    auto program = _programs.find(state.features);
    // One program is built for each combination of features, at its first use, and kept.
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
