#include "platform/render/passes/backdrop.h"

#include "platform/scene/transform.h"

#include <GLES3/gl3.h>

namespace Kestrava::Engine {
namespace {

constexpr int Supersampling = 2;
/// How far the camera can pan before the picture runs out, as shares of the visible width and height.
constexpr Vec2 PanRoom{0.35f, 0.12f};

} // namespace

void Backdrop::Draw(const std::vector<MeshRenderer*>& scenery, const View& view, Color background, GpuAssets& assets) {
    Content content{{}, view.rotation, view.pixelsPerMetre, background};
    for (const MeshRenderer* piece : scenery)
        content.pieces.push_back(
            {piece->GetMesh(), piece->GetTransform().WorldMatrix(), piece->materials, piece->overrides});

    // A long career passes through many arenas, whose pictures would add up to more than the rest of the game.
    if (content.pieces != _content.pieces)
        assets.ForgetTextures();

    const PixelRect wanted = view.visible.Moved(view.origin);
    if (content != _content || wanted.Within(_area) != wanted) {
        _content = std::move(content);
        _area = wanted.Grown(Vec2(wanted.Size()) * PanRoom);
        Repaint(view, assets);
    }
    RenderTarget::BindScreen(view.screen.Size());
    _picture->CopyOut(wanted.min - _area.min, wanted.Size(), view.visible.min, wanted.Size());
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
