#include "platform/render/passes/backdrop.h"

#include "platform/scene/transform.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Kestrava::Engine {
namespace {

constexpr int Supersampling = 2;
/// How far the camera can pan before the picture runs out, as shares of the visible width and height.
constexpr Vec2 PanRoom{0.35f, 0.2f};
/// How far a zoom may stretch the picture, either way, before it is painted anew for sharpness.
constexpr float MostStretch = 1.25f;

} // namespace

bool Backdrop::Prepare(const std::vector<MeshRenderer*>& scenery, const View& view, Color background, GpuAssets& assets,
                       std::int64_t frame) {
    Content content{{}, view.rotation, view.pixelsPerMetre, background};
    for (const MeshRenderer* piece : scenery)
        content.pieces.push_back(
            {piece->GetMesh(), piece->GetTransform().WorldMatrix(), piece->materials, piece->overrides});

    // A long career passes through many arenas, whose pictures would add up to more than the rest of the game. They
    // are let go once, as new scenery is first met, and not again while its picture is painted.
    if (content.pieces != _content.pieces && (!_painting || _painting->content.pieces != content.pieces))
        assets.ForgetTextures();

    const PixelRect wanted = view.visible.Moved(view.origin);
    const bool isNextFrame = _picture && frame == _lastFrame + 1;
    const bool isScaleSteady = std::exchange(_lastPixelsPerMetre, view.pixelsPerMetre) == view.pixelsPerMetre;
    _lastFrame = frame;
    if (_painting && _painting->content != content)
        _painting.reset();

    const bool isRescaled = isNextFrame && content != _content && IsRescaled(content);
    const bool isPanningOut = isNextFrame && content == _content && IsNearEdge(wanted);
    // New scenery seen as before: the old picture shows until the new one is done, as after a zoom.
    const bool isRedressed = isNextFrame && content.pieces != _content.pieces && IsRedressed(content);
    if (((isRescaled && isScaleSteady) || isPanningOut || isRedressed) && !_painting) {
        _painting.emplace(content, AreaAround(wanted));
        for (const Piece& piece : content.pieces)
            assets.Prefetch(piece.materials, piece.overrides);
    }
    // Its textures are decoded on threads of their own meanwhile, which a frame would otherwise wait for.
    const auto isReady = [&](const Piece& piece) { return assets.IsReady(piece.materials, piece.overrides); };
    if (_painting && std::ranges::all_of(_painting->content.pieces, isReady))
        PaintSome(view, wanted, assets);

    const bool serves = _picture && _content.pixelsPerMetre == view.pixelsPerMetre && wanted.Within(_area) == wanted;
    std::optional<PixelRect> source =
        !serves && isRescaled ? StretchedSource(wanted, view.pixelsPerMetre) : std::nullopt;
    if (!source) {
        if (!serves || (content != _content && !(isRedressed && _painting))) {
            _painting.emplace(content, AreaAround(wanted));
            PaintSome(view, wanted, assets, std::numeric_limits<int>::max());
        }
        source = wanted.Moved(-_area.min);
    }
    const Shown shown{_pictureNumber, *source, view.visible};
    return std::exchange(_shown, shown) == shown;
}

void Backdrop::Show(const View& view, const PixelRect& area) const {
    RenderTarget::BindScreen(view.screen.Size());
    if (_shown->source.Size() != _shown->visible.Size()) {
        // A stretched part is not cut, since its pixels depend on those around them.
        _picture->CopyOut(_shown->source.min, _shown->source.Size(), _shown->visible.min, _shown->visible.Size());
        return;
    }
    const PixelRect cut = area.Within(_shown->visible);
    if (!cut.IsEmpty())
        _picture->CopyOut(_shown->source.min + (cut.min - _shown->visible.min), cut.Size(), cut.min, cut.Size());
}

void Backdrop::CopyInto(std::vector<Pixel>& court, int width, const PixelRect& area) const {
    const int pictureWidth = _picture->Size().x;
    for (int y = area.min.y; y < area.max.y; ++y) {
        const Pixel* from = &_pixels[static_cast<std::size_t>(_shown->source.min.y + y) * pictureWidth +
                                     _shown->source.min.x + area.min.x];
        std::copy_n(from, area.Size().x, &court[static_cast<std::size_t>(y) * width + area.min.x]);
    }
}

void Backdrop::WarmUp(const View& view) {
    // The rasteriser builds a copy for each kind of target, and a painting copies into a texture as well. A clear
    // within a scissor box is drawn, which needs code of its own too. A stretched copy differs again between sides
    // that are powers of two and those that are not, and a picture's sides seldom are.
    for (const int side : {2, 3}) {
        const RenderTarget small(PixelSize(side * Supersampling), RenderTarget::Kind::ColorWithDepth);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        small.Clear();
        glDisable(GL_SCISSOR_TEST);
        small.Clear();
        const RenderTarget smaller(PixelSize(side), RenderTarget::Kind::Color);
        smaller.Bind();
        small.CopyOut({}, small.Size(), {}, smaller.Size());
        RenderTarget::BindScreen(view.screen.Size());
        small.CopyOut({}, small.Size(), view.visible.min, small.Size() - 1);
        smaller.CopyOut({}, smaller.Size(), view.visible.min, smaller.Size() + 1);
    }
}

PixelRect Backdrop::AreaAround(const PixelRect& wanted) {
    return wanted.Grown(Vec2(wanted.Size()) * PanRoom);
}

bool Backdrop::IsNearEdge(const PixelRect& wanted) const {
    const PixelSize least = Vec2(wanted.Size()) * (PanRoom / 2.0f);
    return wanted.Grown(least).Within(_area) != wanted.Grown(least);
}

bool Backdrop::IsRescaled(const Content& content) const {
    return content.pieces == _content.pieces && content.rotation == _content.rotation &&
           content.background == _content.background;
}

bool Backdrop::IsRedressed(const Content& content) const {
    return content.rotation == _content.rotation && content.pixelsPerMetre == _content.pixelsPerMetre &&
           content.background == _content.background;
}

std::optional<PixelRect> Backdrop::StretchedSource(const PixelRect& wanted, float pixelsPerMetre) const {
    // The plane's pixels are the world's metres times the scale, so a zoom scales them about the plane's origin.
    const float toPainted = _content.pixelsPerMetre / pixelsPerMetre;
    if (!(toPainted < MostStretch && toPainted > 1 / MostStretch))
        return std::nullopt;
    const PixelRect source{PixelSize(glm::round(Vec2(wanted.min) * toPainted)),
                           PixelSize(glm::round(Vec2(wanted.max) * toPainted))};
    if (source.IsEmpty() || source.Within(_area) != source)
        return std::nullopt;
    return source.Moved(-_area.min);
}

Backdrop::Painting::Painting(Content content, const PixelRect& area)
    : content(std::move(content)), area(area), picture(area.Size(), RenderTarget::Kind::Color) {}

void Backdrop::PaintSome(const View& view, const PixelRect& wanted, GpuAssets& assets, int pixels) {
    Painting& painting = *_painting;
    const PixelSize size = painting.area.Size() * Supersampling;
    if (!_large || _large->Size() != size)
        _large.emplace(size, RenderTarget::Kind::ColorWithDepth);
    const int rows = std::clamp(pixels / size.x / Supersampling * Supersampling, Supersampling, size.y);
    const int from = painting.paintedRows;
    const int to = std::min(from + rows, size.y);

    const Mat4 toClip = view.ToClip(painting.area.Moved(-view.origin));
    // The scenery's vertices are handed over once for all the bands, and each band is given only the triangles that
    // may reach its rows: the rest would cost their vertices and their setting up in every band, for no pixel.
    if (painting.arrays.empty()) {
        for (const Piece& piece : painting.content.pieces) {
            AddVertexStream(painting.arrays.emplace_back());
            painting.arrays.back().SetVertices(0, piece.mesh->vertices);
            painting.reaches.push_back(to - from < size.y ? ReachOf(piece, toClip, size.y) : std::vector<Reach>{});
        }
    }

    glEnable(GL_SCISSOR_TEST);
    glScissor(0, from, size.x, to - from);
    _large->Clear(painting.content.background);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (std::size_t index = 0; index < painting.content.pieces.size(); ++index)
        DrawPiece(painting.content.pieces[index], toClip, assets, painting.arrays[index], painting.reaches[index],
                  painting.indices, from, to);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);

    painting.picture.Bind();
    _large->CopyOut({0, from}, {size.x, to - from}, {0, from / Supersampling},
                    {size.x / Supersampling, (to - from) / Supersampling});
    painting.paintedRows = to;
    if (to < size.y)
        return;
    // Done. A camera that panned on in the meantime may need a picture of elsewhere, which comes at the next frame.
    if (wanted.Within(painting.area) == wanted || !_picture) {
        _content = std::move(painting.content);
        _area = painting.area;
        _picture.emplace(std::move(painting.picture));
        _pixels = _picture->Read();
        ++_pictureNumber;
    }
    _painting.reset();
}

std::vector<Backdrop::Reach> Backdrop::ReachOf(const Piece& piece, const Mat4& toClip, int height) {
    const Mat4 toPicture = toClip * piece.toWorld;
    std::vector<float> rows;
    rows.reserve(piece.mesh->vertices.size());
    for (const Vertex& vertex : piece.mesh->vertices) {
        const Vec4 clip = toPicture * Vec4(vertex.position, 1);
        // A vertex that the view's planes might cut, or that is not placed at all, may reach any row.
        rows.push_back(clip.w > 0 && std::isfinite(clip.y / clip.w) ? (clip.y / clip.w + 1) * 0.5f * height
                                                                    : std::numeric_limits<float>::quiet_NaN());
    }
    std::vector<Reach> reaches;
    for (const MeshPart& part : piece.mesh->parts) {
        Reach& reach = reaches.emplace_back();
        for (std::size_t corner = 0; corner + 2 < part.indices.size(); corner += 3) {
            const float a = rows[part.indices[corner]], b = rows[part.indices[corner + 1]],
                        c = rows[part.indices[corner + 2]];
            if (std::isnan(a) || std::isnan(b) || std::isnan(c))
                reach.emplace_back(-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity());
            else
                reach.emplace_back(std::min({a, b, c}), std::max({a, b, c}));
        }
    }
    return reaches;
}

void Backdrop::DrawPiece(const Piece& piece, const Mat4& toClip, GpuAssets& assets, VertexArray& array,
                         const std::vector<Reach>& reaches, std::vector<MeshIndex>& indices, int from, int to) {
    // A row is a pixel high and a triangle's corners are a little off where the rasteriser puts them, so a triangle
    // is kept within a margin of the band that no rounding comes near.
    constexpr float Margin = 2;
    for (std::size_t partIndex = 0; partIndex < piece.mesh->parts.size(); ++partIndex) {
        const MeshPart& part = piece.mesh->parts[partIndex];
        std::span<const MeshIndex> drawn = part.indices;
        if (!reaches.empty()) {
            indices.clear();
            const Reach& reach = reaches[partIndex];
            for (std::size_t triangle = 0; triangle < reach.size(); ++triangle) {
                if (reach[triangle].second >= static_cast<float>(from) - Margin &&
                    reach[triangle].first <= static_cast<float>(to) + Margin)
                    indices.insert(indices.end(), part.indices.begin() + static_cast<std::ptrdiff_t>(3 * triangle),
                                   part.indices.begin() + static_cast<std::ptrdiff_t>(3 * triangle + 3));
            }
            if (indices.empty())
                continue;
            drawn = indices;
        }
        const ShaderProgram& program = assets.Use(piece.materials.at(part.materialSlot), piece.overrides);
        program.Set("toWorld", piece.toWorld);
        program.Set("toClip", toClip);
        array.SetIndices(drawn);
        array.DrawIndexed(0, drawn.size());
    }
}

} // namespace Kestrava::Engine
