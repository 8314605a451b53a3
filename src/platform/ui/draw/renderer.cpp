#include "platform/ui/draw/renderer.h"

#include "platform/ui/draw/shape_drawer.h"
#include "platform/ui/paint/flatten.h"
#include "platform/ui/tree/services.h"

#include <utility>

namespace Kestrava::Engine::Ui {

void Renderer::Draw(const Services& services) {
    if (std::exchange(_revision, services.revision) != services.revision) {
        Mend(services);
    }
    RenderTarget::BindScreen(_size);
    _batcher.Begin(_size, true);
    const GpuTexture* picture = &_layers.front().Texture();
    FillAreas(_tiles.OpaqueBoxes(), {Copy, picture, false}, 1.0f);
    FillAreas(_tiles.TranslucentBoxes(), {Copy, picture, true}, 1.0f);
    _batcher.Flush();
}

void Renderer::Mend(const Services& services) {
    if (std::exchange(_size, services.screenSize) != services.screenSize) {
        _layers.clear();
    }
    _atlas.Trim(_size);
    Flatten(services, _shapes);
    if (const std::vector<Box> damage = _tiles.Update(_shapes, _size); !damage.empty()) {
        DrawLayer(0, 0, _shapes.size(), damage);
    }
}

void Renderer::DrawLayer(std::size_t depth, std::size_t first, std::size_t end, std::span<const Box> areas) {
    BindLayer(depth);
    FillAreas(areas, {.blends = false}, 0.0f);
    std::vector<Box> visible;
    for (std::size_t index = first; index < end;) {
        const Shape& shape = _shapes[index];
        visible.clear();
        for (const Box& area : areas) {
            if (area.Overlaps(shape.bounds) && !_tiles.IsHidden(index, area.Intersection(shape.bounds))) {
                visible.push_back(area.Intersection(shape.bounds));
            }
        }
        if (const auto* group = std::get_if<Group>(&shape.what)) {
            DrawGroup(depth, std::exchange(index, group->end), visible);
            continue;
        }
        for (const Box& area : visible) {
            std::visit(ShapeDrawer(_batcher, _atlas, shape, area), shape.what);
        }
        ++index;
    }
    _batcher.Flush();
}

void Renderer::DrawGroup(std::size_t depth, std::size_t index, std::span<const Box> areas) {
    if (areas.empty()) {
        return;
    }
    _batcher.Flush();
    DrawLayer(depth + 1, index + 1, std::get<Group>(_shapes[index].what).end, areas);
    BindLayer(depth);
    FillAreas(areas, {Textured, &_layers[depth + 1].Texture()}, _shapes[index].opacity);
}

void Renderer::BindLayer(std::size_t depth) {
    if (depth == _layers.size()) {
        _layers.emplace_back(_size, RenderTarget::Kind::Color, GpuTexture::Filter::Nearest);
    }
    _layers[depth].Bind();
    _batcher.Begin(_size, false);
}

void Renderer::FillAreas(std::span<const Box> areas, const DrawState& state, float opacity) {
    const Shape screen{.bounds = Box::At({}, _size), .opacity = opacity};
    Brush brush(_batcher, screen, screen.bounds);
    brush.state = state;
    if (state.features == Textured) {
        brush.toTexture = {{1.0f / _size.x, 0.0f}, {0.0f, 1.0f / _size.y}, {}};
    }
    for (const Box& area : areas) {
        brush.Fill(area);
    }
}

} // namespace Kestrava::Engine::Ui
