#include "platform/ui/draw/renderer.h"

#include "platform/ui/draw/shape_drawer.h"
#include "platform/ui/paint/flatten.h"
#include "platform/ui/tree/services.h"

#include <algorithm>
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

Box Renderer::Settle(const Services& services) {
    if (!_isSettled) {
        _isSettled = true;
        _isMended = std::exchange(_revision, services.revision) != services.revision;
        if (_isMended) {
            Mend(services);
        }
    }
    Box changed;
    if (_isMended) {
        for (const Box& box : _tiles.SeeThroughBoxes({.everything = false, .changed = true})) {
            changed = changed.IsEmpty() ? box
                                        : Box{std::min(changed.left, box.left), std::min(changed.top, box.top),
                                              std::max(changed.right, box.right), std::max(changed.bottom, box.bottom)};
        }
    }
    return changed;
}

void Renderer::Draw(const Services& services, const Display& screen) {
    Settle(services);
    _isSettled = false;
    const bool isMended = _isMended;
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
        // A fading group is drawn into a layer of its own and laid into the picture with its opacity, and a group on
        // its way to its pose into a picture that is kept. Making them, touching their memory and building the code
        // that lays them down would stall the frame where the first group fades.
        BindLayer(1);
        _layers[1].Clear();
        if (_kept.empty()) {
            _kept.emplace_back(_size);
        }
        _layers.front().Bind();
        _batcher.WarmUp({Textured, &_layers[1].Texture()});
        _batcher.WarmUp({Textured, &_kept.front().picture.Texture()});
    }
    ++_warmShaders;
    RenderTarget::BindScreen(_size);
}

// The world repaints whole tiles, so that a tile laid anew over it is never blended twice over what it left.
static_assert(Display::RepaintCell == Grid<int>::CellPixels);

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
        _kept.clear();
    }
    _atlas.Trim(_size);
    Flatten(services, _shapes, &_rehearsed);
    _keptDrawn = 0;
    if (const std::vector<Box> damage = _tiles.Update(_shapes, _size); !damage.empty()) {
        // An opaque shape covers its tiles of the shown layer whole, and a group is drawn into a layer of its own.
        DrawLayer(0, 0, _shapes.size(), damage, _tiles, _tiles.SeeThroughWithin(damage));
    }
    // After what is shown, so that a rehearsal leaves where the shown pictures lie in the atlas, and so how they are
    // sampled, as it was.
    for (const Shape& shape : _rehearsed) {
        Rasterize(_atlas, shape);
    }
    const bool isPrepared = PrepareKept();
    // Pictures of groups that have come to rest go, but for one that the next group to fade or grow will find ready.
    while (_kept.size() > std::max<std::size_t>(_keptDrawn + (isPrepared ? 1 : 0), 1)) {
        _kept.pop_back();
    }
}

bool Renderer::PrepareKept() {
    const auto isKept = [](const Shape& shape) {
        const auto* group = std::get_if<Group>(&shape.what);
        return group != nullptr && group->isKept;
    };
    // A kept group within would take a picture of its own, out of the order that the frame's groups take them in.
    if (_rehearsed.empty() || std::ranges::any_of(_rehearsed, isKept)) {
        return false;
    }
    if (_keptDrawn == _kept.size()) {
        _kept.emplace_back(_size);
    }
    Kept& kept = _kept[_keptDrawn];
    // Drawn as a kept group's members are: the shapes are looked up by their place in the list being drawn.
    std::swap(_shapes, _rehearsed);
    if (const std::vector<Box> damage = kept.tiles.Update(_shapes, _size); !damage.empty()) {
        _instead.resize(std::max<std::size_t>(_instead.size(), 2));
        _instead[1] = &kept.picture;
        DrawLayer(1, 0, _shapes.size(), damage, kept.tiles);
        _instead[1] = nullptr;
    }
    std::swap(_shapes, _rehearsed);
    return true;
}

void Renderer::DrawLayer(std::size_t depth, std::size_t first, std::size_t end, std::span<const Box> areas,
                         TileMap& tiles, std::span<const Box> cleared) {
    BindLayer(depth);
    FillAreas(cleared, {.blends = false}, Vec4(0.0f));
    std::vector<Box> visible;
    for (std::size_t index = first; index < end;) {
        const Shape& shape = _shapes[index];
        visible.clear();
        for (const Box& area : areas) {
            if (area.Overlaps(shape.bounds) && !tiles.IsHidden(index, area.Intersection(shape.bounds))) {
                visible.push_back(area.Intersection(shape.bounds));
            }
        }
        if (const auto* group = std::get_if<Group>(&shape.what); group != nullptr && group->isKept) {
            DrawKept(depth, std::exchange(index, group->end), visible);
            continue;
        }
        if (const auto* group = std::get_if<Group>(&shape.what)) {
            DrawGroup(depth, std::exchange(index, group->end), visible, tiles);
            continue;
        }
        for (const Box& area : visible) {
            std::visit(ShapeDrawer(_batcher, _atlas, shape, area), shape.what);
        }
        ++index;
    }
    _batcher.Flush();
}

void Renderer::DrawGroup(std::size_t depth, std::size_t index, std::span<const Box> areas, TileMap& tiles) {
    if (areas.empty()) {
        return;
    }
    _batcher.Flush();
    DrawLayer(depth + 1, index + 1, std::get<Group>(_shapes[index].what).end, areas, tiles);
    BindLayer(depth);
    FillAreas(areas, {Textured, &_layers[depth + 1].Texture()}, Vec4(_shapes[index].opacity));
}

Renderer::Kept::Kept(Vec2 size) : picture(PixelSize(size), RenderTarget::Kind::Color) {
    picture.Clear();
    tiles.Update({}, size); // It shows nothing yet.
}

void Renderer::DrawKept(std::size_t depth, std::size_t index, std::span<const Box> areas) {
    if (areas.empty()) {
        return;
    }
    _batcher.Flush();
    if (_keptDrawn == _kept.size()) {
        _kept.emplace_back(_size);
    }
    Kept& kept = _kept[_keptDrawn++];
    const Shape& shape = _shapes[index];
    const Group& group = std::get<Group>(shape.what);
    // The picture's own tiles know what it shows, whichever group it was last drawn for.
    const std::span members = std::span(_shapes).subspan(index + 1, group.end - index - 1);
    if (const std::vector<Box> damage = kept.tiles.Update(members, _size, index + 1); !damage.empty()) {
        _instead.resize(std::max(_instead.size(), depth + 2));
        _instead[depth + 1] = &kept.picture;
        DrawLayer(depth + 1, index + 1, group.end, damage, kept.tiles);
        _instead[depth + 1] = nullptr;
    }
    BindLayer(depth);
    Brush brush(_batcher, shape, shape.bounds);
    brush.state = {Textured, &kept.picture.Texture()};
    brush.toTexture = Affine{{1.0f / _size.x, 0.0f}, {0.0f, 1.0f / _size.y}, {}} * group.toPose.Inverse();
    for (const Box& area : areas) {
        brush.Fill(area);
    }
    _batcher.Flush();
}

void Renderer::BindLayer(std::size_t depth) {
    if (const RenderTarget* instead = depth < _instead.size() ? _instead[depth] : nullptr; instead != nullptr) {
        instead->Bind();
    } else {
        while (depth >= _layers.size()) {
            _layers.emplace_back(_size, RenderTarget::Kind::Color, GpuTexture::Filter::Nearest);
        }
        _layers[depth].Bind();
    }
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
