#include "platform/render/passes/world_painter.h"

#include <GLES3/gl3.h>

#include <limits>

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

PixelRect Around(const PixelRect& one, const PixelRect& other) {
    if (one.IsEmpty())
        return other;
    return other.IsEmpty() ? one : PixelRect{glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// The whole cells that a rectangle touches, for a screen `height` pixels high.
PixelRect InCells(const PixelRect& rect, int height) {
    if (rect.IsEmpty())
        return {};
    constexpr int Cell = Display::RepaintCell;
    const auto down = [](int value) { return value >= 0 ? value / Cell * Cell : -((Cell - 1 - value) / Cell * Cell); };
    const auto up = [&](int value) { return -down(-value); };
    // The cells are counted from the top, and the rectangle from the bottom.
    return {{down(rect.min.x), height - up(height - rect.min.y)}, {up(rect.max.x), height - down(height - rect.max.y)}};
}

} // namespace

PixelRect WorldPainter::Paint(const Scene& scene, const View& view, Color background, bool screenKeepsPicture,
                              const PixelRect& beneathUi) {
    ResetState(view);
    // The scenery covers the whole visible part, so only the rest of the screen ever needs the background.
    const Surround surround{view.screen, view.visible, background};
    const bool isSurroundKept = screenKeepsPicture && _surround == surround;
    if (!isSurroundKept) {
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        _surround = surround;
    }
    PixelRect drawn = view.visible;
    if (!view.visible.IsEmpty())
        drawn = PaintVisiblePart(scene, view, background, isSurroundKept, beneathUi);
    ResetState(view);
    return isSurroundKept ? drawn : view.screen;
}

void WorldPainter::WarmUp(const View& view) {
    Backdrop::WarmUp(view);
    glViewport(view.visible.min.x, view.visible.min.y, view.visible.Size().x, view.visible.Size().y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _sprites.WarmUp(view);
    FigureLayer::WarmUp(_assets, _quads);
    glDisable(GL_BLEND);
    _isWarm = true;
}

PixelRect WorldPainter::PaintVisiblePart(const Scene& scene, const View& view, Color background, bool isPictureKept,
                                         const PixelRect& beneathUi) {
    if (!_isWarm)
        WarmUp(view);
    _assets.BeginFrame();
    // A fighter is in the scene before he walks into sight, which gives his pictures time to be decoded.
    for (const SkinnedMeshRenderer* renderer : FindEnabled<SkinnedMeshRenderer>(scene))
        _assets.Prefetch(renderer->materials, renderer->overrides);
    const std::vector<Figure> figures = FiguresInSight(scene, view);
    const std::vector<ParticleSystem*> particles = FindEnabled<ParticleSystem>(scene);
    const std::vector<WorldText*> texts = FindEnabled<WorldText>(scene);
    // Everything that is drawn over the scenery, and so must be taken away from where it no longer is.
    PixelRect marks = _sprites.Reach(figures, particles, texts, view);
    if (!figures.empty()) {
        _shadows.Render(figures);
        _figures.Render(figures, view, _shadows, _assets);
        marks = Around(marks, ScreenReach(_shadows.FloorQuad(), view));
        marks = Around(marks, _figures.Covered().Moved(view.visible.min));
    }
    marks = marks.Within(view.visible);
    const bool isBackdropKept =
        _backdrop.Prepare(FindEnabled<MeshRenderer>(scene), view, background, _assets, scene.GetTime().FrameNumber());
    const bool isViewKept = std::exchange(_lastView, view) == view;
    // The screen still shows the last frame: only where something was or is drawn over the scenery does it change.
    const PixelRect area =
        isPictureKept && isBackdropKept && isViewKept
            ? InCells(Around(Around(marks, _lastMarks), beneathUi.Within(view.visible)), view.screen.Size().y)
                  .Within(view.visible)
            : view.visible;
    _lastMarks = marks;
    if (area.IsEmpty())
        return area;

    glEnable(GL_SCISSOR_TEST);
    glScissor(area.min.x, area.min.y, area.Size().x, area.Size().y);
    // Above the floor's and the contact shadows, which the library draws over the scenery beneath the figures, the
    // figures can be laid over the scenery here, in the same picture. A stretched picture is the library's to filter.
    int figuresFrom = std::numeric_limits<int>::max();
    if (!figures.empty() && _backdrop.IsShownAsIs()) {
        const PixelRect beneath =
            Around(ScreenReach(_shadows.FloorQuad(), view), SpritePass::ContactReach(figures, view));
        figuresFrom = std::max(beneath.max.y - view.visible.min.y, 0);
        ShowComposed(view, area, figuresFrom);
    } else {
        _backdrop.Show(view, area);
    }
    glViewport(view.visible.min.x, view.visible.min.y, view.visible.Size().x, view.visible.Size().y);
    glEnable(GL_BLEND);
    if (!figures.empty())
        _shadows.DrawOnFloor(view.ToClip(view.visible), _assets, _quads);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!figures.empty()) {
        _sprites.DrawContactShadows(figures, view);
        _figures.Composite(view, _assets, _quads, figuresFrom);
    }
    _sprites.DrawParticles(particles, view);
    _sprites.DrawTexts(texts, view);
    return area;
}

void WorldPainter::ShowComposed(const View& view, const PixelRect& area, int from) {
    const PixelSize size = view.visible.Size();
    if (!_courtTarget || _courtTarget->Size() != size) {
        _courtTarget.emplace(size, RenderTarget::Kind::Color);
        _court.assign(static_cast<std::size_t>(size.x) * size.y, {});
    }
    const PixelRect local = area.Moved(-view.visible.min);
    _backdrop.CopyInto(_court, size.x, local);
    _figures.CompositeInto(_court, size.x, local, from);
    _courtTarget->Texture().Write(_court, local.min, local.Size());
    RenderTarget::BindScreen(view.screen.Size());
    _courtTarget->CopyOut(local.min, local.Size(), area.min, area.Size());
}

} // namespace Kestrava::Engine
