#include "platform/render/passes/backdrop.h"

#include "platform/scene/transform.h"

#include <GLES3/gl3.h>

namespace Kestrava::Engine {
namespace {

constexpr int Supersampling = 2;
/// How far the camera can pan before the picture runs out, as shares of the visible width and height.
constexpr Vec2 PanRoom{0.35f, 0.12f};
/// How far a zoom may stretch the picture, either way, before it is painted anew for sharpness.
constexpr float MostStretch = 1.25f;

} // namespace

void Backdrop::Draw(const std::vector<MeshRenderer*>& scenery, const View& view, Color background, GpuAssets& assets,
                    std::int64_t frame) {
    Content content{{}, view.rotation, view.pixelsPerMetre, background};
    for (const MeshRenderer* piece : scenery)
        content.pieces.push_back(
            {piece->GetMesh(), piece->GetTransform().WorldMatrix(), piece->materials, piece->overrides});

    // A long career passes through many arenas, whose pictures would add up to more than the rest of the game.
    if (content.pieces != _content.pieces)
        assets.ForgetTextures();

    const PixelRect wanted = view.visible.Moved(view.origin);
    const bool zooming = IsZooming(content, frame);
    _lastFrame = frame;
    _lastPixelsPerMetre = view.pixelsPerMetre;
    if (const std::optional<PixelRect> source = zooming ? StretchedSource(wanted, view.pixelsPerMetre) : std::nullopt) {
        RenderTarget::BindScreen(view.screen.Size());
        _picture->CopyOut(source->min, source->Size(), view.visible.min, wanted.Size());
        return;
    }
    if (content != _content || wanted.Within(_area) != wanted) {
        _content = std::move(content);
        _area = wanted.Grown(Vec2(wanted.Size()) * PanRoom);
        Repaint(view, assets);
    }
    RenderTarget::BindScreen(view.screen.Size());
    _picture->CopyOut(wanted.min - _area.min, wanted.Size(), view.visible.min, wanted.Size());
}

bool Backdrop::IsZooming(const Content& content, std::int64_t frame) const {
    return _picture && frame == _lastFrame + 1 && content.pixelsPerMetre != _lastPixelsPerMetre &&
           content.pieces == _content.pieces && content.rotation == _content.rotation &&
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

void Backdrop::Repaint(const View& view, GpuAssets& assets) {
    const RenderTarget large(_area.Size() * Supersampling, RenderTarget::Kind::ColorWithDepth);
    large.Clear(_content.background);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Piece& piece : _content.pieces)
        DrawPiece(piece, view.ToClip(_area.Moved(-view.origin)), assets);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);

    _picture.emplace(_area.Size(), RenderTarget::Kind::Color).Bind();
    large.CopyOut({}, large.Size(), {}, _area.Size());
}

void Backdrop::DrawPiece(const Piece& piece, const Mat4& toClip, GpuAssets& assets) {
    VertexArray array;
    AddVertexStream(array);
    array.SetVertices(0, piece.mesh->vertices);
    for (const MeshPart& part : piece.mesh->parts) {
        const ShaderProgram& program = assets.Use(piece.materials.at(part.materialSlot), piece.overrides);
        program.Set("toWorld", piece.toWorld);
        program.Set("toClip", toClip);
        array.SetIndices(part.indices);
        array.DrawIndexed(0, part.indices.size());
    }
}

} // namespace Kestrava::Engine
