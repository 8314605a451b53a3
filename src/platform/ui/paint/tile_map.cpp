#include "platform/ui/paint/tile_map.h"

#include "platform/ui/paint/hash.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <utility>

namespace Kestrava::Engine::Ui {
namespace {

constexpr float TilePixels = Grid<int>::CellPixels;
/// Each box costs a pass over the shapes, so beyond this many one large box is cheaper.
constexpr std::size_t MaxDamageBoxes = 32;

/// Adds a run of tiles, to the box right above it when that is equally wide.
void AddRun(std::vector<Box>& boxes, const Box& run) {
    const auto above = std::find_if(boxes.rbegin(), boxes.rend(), [&](const Box& box) {
        return box.bottom == run.top && box.left == run.left && box.right == run.right;
    });
    if (above != boxes.rend()) {
        above->bottom = run.bottom;
    } else {
        boxes.push_back(run);
    }
}

/// Tiles on the far edges stick out of the screen, and are covered by what reaches its edge.
Box PastEdges(Box box, Vec2 screenSize) {
    box.right += box.right >= screenSize.x ? TilePixels : 0.0f;
    box.bottom += box.bottom >= screenSize.y ? TilePixels : 0.0f;
    return box;
}

/// Where a kept group, its first shape followed by its members, hides what lies behind it: inside the largest of its
/// members that hide what lies behind them, less a pixel that its picture's filtering may blend with the outside.
Box KeptOpaqueBounds(std::span<const Shape> group) {
    const Shape& kept = group.front();
    const Group& own = std::get<Group>(kept.what);
    if (kept.opacity < 1.0f || !own.toPose.IsUpright()) {
        return {};
    }
    // Groups count in the whole list, where the kept group's end follows its last member.
    const std::size_t keptAt = own.end - group.size();
    Box largest;
    std::size_t nestedEnd = 0;
    for (std::size_t index = 1; index < group.size(); ++index) {
        const Shape& member = group[index];
        if (const auto* nested = std::get_if<Group>(&member.what)) {
            nestedEnd = std::max(nestedEnd, nested->end - keptAt);
            continue;
        }
        const Box opaque = index >= nestedEnd ? member.OpaqueBounds() : Box();
        if (opaque.Width() * opaque.Height() > largest.Width() * largest.Height()) {
            largest = opaque;
        }
    }
    return largest.IsEmpty() ? largest : own.toPose.BoundsOf(largest).Grown(-1.0f).Intersection(kept.bounds);
}

} // namespace

/// Which columns and which rows of tiles an area overlaps, worked out once for a pass over all the tiles rather than
/// for each of them.
class TileMap::Overlapped {
public:
    Overlapped(const Box& area, PixelSize tiles)
        : _columns(static_cast<std::size_t>(tiles.x)), _rows(static_cast<std::size_t>(tiles.y)) {
        for (int column = 0; column < tiles.x; ++column) {
            const float left = static_cast<float>(column) * TilePixels;
            _columns[static_cast<std::size_t>(column)] = area.left < left + TilePixels && area.right > left;
        }
        for (int row = 0; row < tiles.y; ++row) {
            const float top = static_cast<float>(row) * TilePixels;
            _rows[static_cast<std::size_t>(row)] = area.top < top + TilePixels && area.bottom > top;
        }
    }

    bool Has(int column, int row) const {
        return _columns[static_cast<std::size_t>(column)] != 0 && _rows[static_cast<std::size_t>(row)] != 0;
    }

private:
    std::vector<char> _columns;
    std::vector<char> _rows;
};

std::vector<Box> TileMap::BoxesWhere(auto isWanted, int firstRow, int endRow) const {
    std::vector<Box> boxes;
    const Box screen = Box::At({}, _screenSize);
    for (int row = std::max(firstRow, 0); row < std::min(endRow, _tiles.Size().y); ++row) {
        for (int column = 0; column < _tiles.Size().x; ++column) {
            const int first = column;
            while (column < _tiles.Size().x && isWanted(column, row)) {
                ++column;
            }
            if (column > first) {
                AddRun(
                    boxes,
                    Box::At(Vec2(first, row) * TilePixels, Vec2(column - first, 1) * TilePixels).Intersection(screen));
            }
        }
    }
    return boxes;
}

std::vector<Box> TileMap::Update(std::span<const Shape> shapes, Vec2 screenSize, std::size_t first) {
    const bool isResized = std::exchange(_screenSize, screenSize) != screenSize;
    _first = first;
    std::swap(_tiles, _previous);
    _tiles.Reset(screenSize);
    Record(shapes);
    for (int row = 0; row < _tiles.Size().y; ++row) {
        for (int column = 0; column < _tiles.Size().x; ++column) {
            Tile& tile = _tiles.At(column, row);
            tile.isChanged = isResized || tile.hash != _previous.At(column, row).hash;
        }
    }

    const std::vector<Box> damage = BoxesWhere([&](int column, int row) { return _tiles.At(column, row).isChanged; });
    if (damage.size() > MaxDamageBoxes) {
        return {std::accumulate(damage.begin(), damage.end(), damage.front(), std::mem_fn(&Box::Union))};
    }
    return damage;
}

void TileMap::Record(std::span<const Shape> shapes) {
    std::size_t groupEnd = 0;
    for (std::uint32_t index = 0; index < shapes.size(); ++index) {
        const Shape& shape = shapes[index];
        if (const auto* group = std::get_if<Group>(&shape.what); group != nullptr && group->isKept) {
            // Its members are drawn into a picture of their own, and only it is laid down here.
            const std::size_t end = group->end - _first;
            std::uint64_t hash = HashValues(group->toPose, shape.opacity);
            for (const Shape& member : shapes.subspan(index + 1, end - index - 1)) {
                hash = Mix(hash, member.Hash());
            }
            _tiles.ForTouched(shape.bounds, [hash](Tile& tile) { tile.hash = Mix(tile.hash, hash); });
            if (const Box opaque = KeptOpaqueBounds(shapes.subspan(index, end - index)); !opaque.IsEmpty()) {
                const Tile covered{hash, index, true};
                _tiles.ForCovered(PastEdges(opaque, _screenSize), [&covered](Tile& tile) { tile = covered; });
            }
            index = static_cast<std::uint32_t>(end - 1);
            continue;
        }
        if (const auto* group = std::get_if<Group>(&shape.what)) {
            groupEnd = std::max(groupEnd, group->end - _first);
        }
        const std::uint64_t hash = shape.Hash();
        _tiles.ForTouched(shape.bounds, [hash](Tile& tile) { tile.hash = Mix(tile.hash, hash); });

        const Box opaque = index >= groupEnd ? shape.OpaqueBounds() : Box();
        if (!opaque.IsEmpty()) {
            // Inside a plain fill only its colour matters, so a bar that grows damages only its end.
            const auto* fill = std::get_if<ColorFill>(&shape.what);
            const Tile covered{fill != nullptr ? HashValues(fill->color) : hash, index, true};
            _tiles.ForCovered(PastEdges(opaque, _screenSize), [&covered](Tile& tile) { tile = covered; });
        }
    }
}

bool TileMap::IsHidden(std::size_t shapeIndex, const Box& area) {
    bool isHidden = true;
    const std::size_t index = shapeIndex - _first;
    _tiles.ForTouched(area, [&](const Tile& tile) { isHidden &= tile.firstVisible > index; });
    return isHidden;
}

bool TileMap::IsChosen(int column, int row, const TileChoice& choice, const Overlapped& area) const {
    return choice.everything || (choice.changed && _tiles.At(column, row).isChanged) || area.Has(column, row);
}

std::vector<Box> TileMap::OpaqueBoxes(const TileChoice& choice) const {
    const Overlapped area(choice.area, _tiles.Size());
    return BoxesWhere(
        [&](int column, int row) { return _tiles.At(column, row).isOpaque && IsChosen(column, row, choice, area); });
}

std::vector<Box> TileMap::TranslucentBoxes(const TileChoice& choice) const {
    const Overlapped area(choice.area, _tiles.Size());
    return BoxesWhere([&](int column, int row) {
        const Tile& tile = _tiles.At(column, row);
        return tile.hash != 0 && !tile.isOpaque && IsChosen(column, row, choice, area);
    });
}

std::vector<Box> TileMap::SeeThroughBoxes(const TileChoice& choice) const {
    const Overlapped area(choice.area, _tiles.Size());
    return BoxesWhere(
        [&](int column, int row) { return !_tiles.At(column, row).isOpaque && IsChosen(column, row, choice, area); });
}

std::vector<Box> TileMap::SeeThroughWithin(std::span<const Box> areas) const {
    if (areas.empty()) {
        return {};
    }
    // Only the rows that the areas reach are looked at: mended areas are seldom more than a few rows high.
    float top = areas.front().top;
    float bottom = areas.front().bottom;
    for (const Box& area : areas) {
        top = std::min(top, area.top);
        bottom = std::max(bottom, area.bottom);
    }
    const auto isWanted = [&](int column, int row) {
        if (_tiles.At(column, row).isOpaque) {
            return false;
        }
        const Box tile = Box::At(Vec2(column, row) * TilePixels, Vec2(TilePixels));
        return std::ranges::any_of(areas, [&](const Box& area) { return tile.Overlaps(area); });
    };
    return BoxesWhere(isWanted, static_cast<int>(std::floor(top / TilePixels)),
                      static_cast<int>(std::ceil(bottom / TilePixels)));
}

} // namespace Kestrava::Engine::Ui
