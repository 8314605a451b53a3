#pragma once

#include "platform/ui/paint/shape.h"

#include <limits>

namespace Kestrava::Engine::Ui {

/// The screen as a grid of square cells with a value each.
template <class Cell>
class Grid {
public:
    static constexpr int CellPixels = 16;

    void Reset(Vec2 screenSize) {
        _size = glm::ceil(screenSize / static_cast<float>(CellPixels));
        _cells.assign(static_cast<std::size_t>(_size.x * _size.y), Cell{});
    }

    PixelSize Size() const { return _size; }
    const Cell& At(int column, int row) const { return _cells[static_cast<std::size_t>(row * _size.x + column)]; }
    Cell& At(int column, int row) { return _cells[static_cast<std::size_t>(row * _size.x + column)]; }

    /// Visits the cells that a box of whole pixels on the screen touches.
    void ForTouched(const Box& box, auto visit) { For(box, 0, CellPixels - 1, visit); }
    /// Visits the cells that lie wholly in it.
    void ForCovered(const Box& box, auto visit) { For(box, CellPixels - 1, 0, visit); }

private:
    void For(const Box& box, int roundStart, int roundEnd, auto visit) {
        const PixelSize from = (PixelSize(glm::ceil(box.Position())) + roundStart) / CellPixels;
        const PixelSize to = glm::min((PixelSize(box.right, box.bottom) + roundEnd) / CellPixels, _size);
        for (int row = from.y; row < to.y; ++row) {
            for (int column = from.x; column < to.x; ++column) {
                visit(_cells[static_cast<std::size_t>(row * _size.x + column)]);
            }
        }
    }

    PixelSize _size{};
    std::vector<Cell> _cells;
};

/// The tiles that a frame lays on the screen: all of them, or only those that the last update changed and those that
/// touch an area that was drawn over.
struct TileChoice {
    bool everything = true;
    bool changed = false;
    Box area;
};

/// Knows, tile by tile, what a list of shapes looks like, and so what must be drawn again.
class TileMap {
public:
    /// Takes a new frame, and answers the disjoint boxes in which it differs from the one before. The shapes may be
    /// the members of a group, which start at `first` in the list that groups count in.
    std::vector<Box> Update(std::span<const Shape> shapes, Vec2 screenSize, std::size_t first = 0);

    /// Whether later opaque shapes hide all of a shape within an area. The index counts as groups do.
    bool IsHidden(std::size_t shapeIndex, const Box& area);
    /// Where nothing behind the UI shows.
    std::vector<Box> OpaqueBoxes(const TileChoice& choice = {}) const;
    /// Where something is drawn that may let the view behind through.
    std::vector<Box> TranslucentBoxes(const TileChoice& choice = {}) const;
    /// Where the view behind shows, through something or nothing.
    std::vector<Box> SeeThroughBoxes(const TileChoice& choice) const;
    /// The tiles within whole-tile areas where the view behind shows. Elsewhere an opaque shape covers every pixel,
    /// so what lies beneath it need not be cleared before it is drawn.
    std::vector<Box> SeeThroughWithin(std::span<const Box> areas) const;

private:
    struct Tile {
        std::uint64_t hash = 0; ///< Of its visible shapes, in order; 0 for none.
        std::uint32_t firstVisible = 0;
        bool isOpaque = false;
        bool isChanged = false; ///< By the last update.
    };

    void Record(std::span<const Shape> shapes);
    /// Runs of tiles where `isWanted`, merged with equally wide runs right above, among the rows from `firstRow` up
    /// to `endRow`.
    std::vector<Box> BoxesWhere(auto isWanted, int firstRow = 0, int endRow = std::numeric_limits<int>::max()) const;
    class Overlapped;
    bool IsChosen(int column, int row, const TileChoice& choice, const Overlapped& area) const;

    Vec2 _screenSize{};
    std::size_t _first = 0;
    Grid<Tile> _tiles;
    Grid<Tile> _previous;
};

} // namespace Kestrava::Engine::Ui
