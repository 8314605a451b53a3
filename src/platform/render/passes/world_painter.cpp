#include "platform/render/passes/world_painter.h"

#include <GLES3/gl3.h>

namespace Kestrava::Engine {
namespace {

/// How far outside the picture a figure can stand and still cast its shadow into it, in metres.
constexpr float ShadowReach = 1;

void ResetState(const View& view) {
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST})
        glDisable(feature);
    RenderTarget::BindScreen(view.screen.Size());
}

Figure Pose(const SkinnedMeshRenderer& renderer) {
    Figure figure{&renderer};
    renderer.Skin(ModelDetail::Silhouette, figure.silhouette);
    figure.bounds = SkinnedMeshRenderer::BoundsAround(figure.silhouette);
    return figure;
}

std::vector<Figure> FiguresInSight(const Scene& scene, const View& view) {
    const PixelRect sight = view.visible.Grown(PixelSize(RoundToInt(ShadowReach * view.pixelsPerMetre)));
    std::vector<Figure> figures;
    for (const SkinnedMeshRenderer* renderer : FindEnabled<SkinnedMeshRenderer>(scene)) {
        if (Figure figure = Pose(*renderer); !view.ToScreen(figure.bounds).Within(sight).IsEmpty())
            figures.push_back(std::move(figure));
    }
    return figures;
}

} // namespace

PixelRect WorldPainter::Paint(const Scene& scene, const View& view, Color background, bool screenKeepsPicture) {
    ResetState(view);
    // The scenery covers the whole visible part, so only the rest of the screen ever needs the background.
    const Surround surround{view.screen, view.visible, background};
    const bool isSurroundKept = screenKeepsPicture && _surround == surround;
    if (!isSurroundKept) {
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        _surround = surround;
    }
    if (!view.visible.IsEmpty())
        PaintVisiblePart(scene, view, background);
    ResetState(view);
    return isSurroundKept ? view.visible : view.screen;
}

void WorldPainter::WarmUp(const View& view) {
    Backdrop::WarmUp(view);
    glViewport(view.visible.min.x, view.visible.min.y, view.visible.Size().x, view.visible.Size().y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _sprites.WarmUp(view);
    glDisable(GL_BLEND);
    _isWarm = true;
}

void WorldPainter::PaintVisiblePart(const Scene& scene, const View& view, Color background) {
    if (!_isWarm)
        WarmUp(view);
    // A fighter is in the scene before he walks into sight, which gives his pictures time to be decoded.
    for (const SkinnedMeshRenderer* renderer : FindEnabled<SkinnedMeshRenderer>(scene))
        _assets.Prefetch(renderer->materials, renderer->overrides);
    const std::vector<Figure> figures = FiguresInSight(scene, view);
    if (!figures.empty()) {
        _shadows.Render(figures);
        _figures.Render(figures, view, _shadows, _assets);
    }
    _backdrop.Draw(FindEnabled<MeshRenderer>(scene), view, background, _assets, scene.GetTime().FrameNumber());

    glViewport(view.visible.min.x, view.visible.min.y, view.visible.Size().x, view.visible.Size().y);
    glEnable(GL_BLEND);
    if (!figures.empty())
        _shadows.DrawOnFloor(view.ToClip(view.visible), _assets, _quads);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!figures.empty()) {
        _sprites.DrawContactShadows(figures, view);
        _figures.Composite(view, _assets, _quads);
    }
    _sprites.DrawParticles(FindEnabled<ParticleSystem>(scene), view);
    _sprites.DrawTexts(FindEnabled<WorldText>(scene), view);
}

} // namespace Kestrava::Engine
