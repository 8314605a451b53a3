#pragma once

#include "platform/render/gl/render_target.h"
#include "platform/scene/display.h"
#include "platform/ui/draw/atlas.h"
#include "platform/ui/draw/batcher.h"

namespace Kestrava::Engine::Ui {

struct Services;

/// Keeps a picture of the whole UI in a layer, mends the parts that have changed, and lays it over the screen. On a
/// screen that keeps its picture, it lays down only the parts that changed and those over what the world drew afresh.
class Renderer {
public:
    /// Mends the picture if the panels changed, and answers where it lets what lies beneath through and differs from
    /// what was laid last, from the screen's top left; none if nothing changed. The next drawing lays that. The
    /// panels must be laid out.
    Box Settle(const Services& services);
    /// Settles, unless that was done in this frame, and lays the picture. The panels must be laid out.
    void Draw(const Services& services, const Display& screen);

private:
    void Mend(const Services& services);
    TileChoice ChooseTiles(const Display& screen, bool isMended) const;
    /// Draws the shapes from `first` up to `end` afresh into areas of the layer at that depth, leaving out what the
    /// tiles say is hidden. The layer is cleared first within `cleared`, by default all of the areas.
    void DrawLayer(std::size_t depth, std::size_t first, std::size_t end, std::span<const Box> areas, TileMap& tiles,
                   std::span<const Box> cleared);
    void DrawLayer(std::size_t depth, std::size_t first, std::size_t end, std::span<const Box> areas, TileMap& tiles) {
        DrawLayer(depth, first, end, areas, tiles, areas);
    }
    void DrawGroup(std::size_t depth, std::size_t index, std::span<const Box> areas, TileMap& tiles);
    /// Mends the picture of a kept group and lays it into areas of the layer at that depth.
    void DrawKept(std::size_t depth, std::size_t index, std::span<const Box> areas);
    /// Draws what rehearsed elements would show at rest into the picture that the next group to fade or grow takes,
    /// so that an element rehearsed just before its entrance finds its picture made. Answers whether it did.
    bool PrepareKept();
    void BindLayer(std::size_t depth);
    /// Readies one more of the shaders that panels are drawn with, so that none stalls a frame when first met.
    void WarmUpNextShader();
    /// Fills areas with the same pixels of the state's texture times a premultiplied colour, or with the colour alone
    /// when it has none.
    void FillAreas(std::span<const Box> areas, const DrawState& state, Vec4 color);

    Vec2 _size{};
    std::uint64_t _revision = 0;
    bool _isSettled = false; ///< In the frame at hand.
    bool _isMended = false;  ///< By the frame at hand's settling.
    std::vector<Shape> _shapes;
    std::vector<Shape> _rehearsed; ///< What rehearsed elements would show: only rasterised.
    TileMap _tiles;
    Atlas _atlas;
    Batcher _batcher;
    std::deque<RenderTarget> _layers; ///< The UI's picture, then a scratch layer for each depth of fading groups.
    /// The picture of a group that is on its way to its pose, and what it shows.
    struct Kept {
        explicit Kept(Vec2 size);

        RenderTarget picture;
        TileMap tiles;
    };
    std::deque<Kept> _kept; ///< In the order of their groups in the last frame.
    std::size_t _keptDrawn = 0;
    /// Drawn into at a depth instead of its layer, while a kept group's picture is mended.
    std::vector<const RenderTarget*> _instead;
    std::size_t _warmShaders = 0;
};

} // namespace Kestrava::Engine::Ui
