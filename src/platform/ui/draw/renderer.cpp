#include "platform/ui/draw/renderer.h"

#include "platform/ui/draw/shape_drawer.h"
#include "platform/ui/paint/flatten.h"
#include "platform/ui/tree/services.h"

#include <utility>

namespace Kestrava::Engine::Ui {
namespace {

/// What of the boxes lies outside an area.
std::vector<Box> Outside(std::span<const Box> boxes, const Box& area) {
    std::vector<Box> pieces;
    for (const Box& box : boxes) {
        if (!box.Overlaps(area)) {
            pieces.push_back(box);
            continue;
        }
        const Box within = box.Intersection(area);
        pieces.push_back({box.left, box.top, box.right, within.top});
        pieces.push_back({box.left, within.bottom, box.right, box.bottom});
        pieces.push_back({box.left, within.top, within.left, within.bottom});
        pieces.push_back({within.right, within.top, box.right, within.bottom});
    }
    std::erase_if(pieces, [](const Box& piece) { return piece.IsEmpty(); });
    return pieces;
}

/// The states that panels are drawn with besides those of the first screen, which it meets at once: rounded, hollow
/// and clipped boxes and their gradients. Each takes tens of milliseconds to build, so they are built one a frame in
/// the first frames, which the loading screen shows.
constexpr unsigned WarmFeatures[] = {
    Rounded | Hollow | Clipped,
    Rounded | Clipped,
    Rounded | Hollow,
    Rounded,
    Clipped,
    Hollow | Clipped,
    Linear | Rounded,
    Linear | Rounded | Clipped,
    Radial | Rounded,
    Radial | Rounded | Clipped,
    Linear | Rounded | Hollow,
    0,
};

Vec4 Premultiplied(Color color) {
    return {color.Rgb() * color.a, color.a};
}

} // namespace

void Renderer::Draw(const Services& services, const Display& screen) {
    const bool isMended = std::exchange(_revision, services.revision) != services.revision;
    if (isMended) {
        Mend(services);
    }
    const TileChoice choice = ChooseTiles(screen, isMended);
    RenderTarget::BindScreen(_size);
    _batcher.Begin(_size, true);
    const GpuTexture* picture = &_layers.front().Texture();
    FillAreas(_tiles.OpaqueBoxes(choice), {Copy, picture, false}, Vec4(1.0f));
    if (!choice.everything) {
        // Beside what the world drew afresh, the screen still shows the UI as it was, which must not be blended twice.
        const std::vector<Box> seeThrough = _tiles.SeeThroughBoxes(choice);
        FillAreas(Outside(seeThrough, choice.area), {.blends = false}, Premultiplied(screen.background));
    }
    FillAreas(_tiles.TranslucentBoxes(choice), {Copy, picture, true}, Vec4(1.0f));
    _batcher.Flush();
    WarmUpNextShader();
}

void Renderer::WarmUpNextShader() {
    if (_warmShaders > std::size(WarmFeatures) || _layers.empty()) {
        return;
    }
    if (_warmShaders < std::size(WarmFeatures)) {
        // Panels are drawn into the layer, and the rasteriser's code depends on the target.
        _layers.front().Bind();
        _batcher.WarmUp({WarmFeatures[_warmShaders]});
    } else {
        // A fading group is drawn into a layer of its own and laid into the picture with its opacity. Making that
        // layer, touching its memory and building the code that lays it down would stall the frame where the first
        // group fades.
        BindLayer(1);
        _layers[1].Clear();
        _layers.front().Bind();
        _batcher.WarmUp({Textured, &_layers[1].Texture()});
    }
    ++_warmShaders;
    RenderTarget::BindScreen(_size);
}

TileChoice Renderer::ChooseTiles(const Display& screen, bool isMended) const {
    const Rect& fresh = screen.repainted;
    // The world counts from the bottom of the screen and the UI from its top.
    return {.everything = !screen.keepsPicture,
            .changed = isMended,
            .area = {fresh.x, _size.y - fresh.y - fresh.height, fresh.x + fresh.width, _size.y - fresh.y}};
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
    FillAreas(areas, {.blends = false}, Vec4(0.0f));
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
    FillAreas(areas, {Textured, &_layers[depth + 1].Texture()}, Vec4(_shapes[index].opacity));
}

void Renderer::BindLayer(std::size_t depth) {
    if (depth == _layers.size()) {
        _layers.emplace_back(_size, RenderTarget::Kind::Color, GpuTexture::Filter::Nearest);
    }
    _layers[depth].Bind();
    _batcher.Begin(_size, false);
}

void Renderer::FillAreas(std::span<const Box> areas, const DrawState& state, Vec4 color) {
    const Shape screen{.bounds = Box::At({}, _size)};
    Brush brush(_batcher, screen, screen.bounds);
    brush.state = state;
    brush.vertex.color = color;
    if (state.features == Textured) {
        brush.toTexture = {{1.0f / _size.x, 0.0f}, {0.0f, 1.0f / _size.y}, {}};
    }
    for (const Box& area : areas) {
        brush.Fill(area);
    }
}

} // namespace Kestrava::Engine::Ui
