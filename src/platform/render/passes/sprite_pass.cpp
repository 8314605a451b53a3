/*
 * Turns contact shadows, particles and world texts into quads and draws them through a shared
 * batch. The same quad builders serve the drawing and the reach queries, so a reach covers what is
 * drawn later from the same input. Text pictures are made on first need, even by a reach query,
 * and dropped at the end of DrawTexts once no label shows them. The caller sets the viewport to
 * the view's visible part and chooses the blending.
 */
#include "platform/render/passes/sprite_pass.h"

#include <algorithm>
#include <cmath>

namespace Kestrava::Engine {
namespace {

const Texture ParticleShapes{"particles/shapes.svg"};
constexpr float ShapeCellWidth = 0.25f;

constexpr Color ContactColor{0.1f, 0.12f, 0.2f, 0.42f};
constexpr float ContactRadius = 0.2f;
/// The height at which a joint no longer darkens the floor.
constexpr float ContactReach = 0.32f;

Rect CellOf(ParticleBurst::Shape shape) {
    // A shape's value is its cell counted from the left: shape 2 starts at 0.5 of the picture's
    // width.
    return {static_cast<float>(shape) * ShapeCellWidth, 0, ShapeCellWidth, 1};
}

Quad QuadOf(const ParticleSystem::Particle& particle, const View& view) {
    const Vec3 trail = ProjectOnPlane(particle.velocity, view.Forward()) * particle.burst->stretch;
    Vec3 along = Normalized(trail);
    // A particle that stands still, or moves straight along the view, has no trail to point along,
    // so its own turn sets the direction.
    if (along == Vec3(0))
        along = view.Right() * std::cos(particle.turn) + view.Up() * std::sin(particle.turn);
    const float radius = particle.CurrentSize() / 2;
    // The trail adds to the length alone: a size of 0.2 with a trail of 0.6 gives a half length of
    // 0.1 + 0.3 and a half width of 0.1.
    return {particle.position, along * radius + trail / 2.0f, glm::cross(view.Forward(), along) * radius,
            particle.CurrentColor(), CellOf(particle.burst->shape)};
}

/// Calls `take` with the contact shadow under each joint near the floor.
void ForEachContact(const std::vector<Figure>& figures, auto take) {
    for (const Figure& figure : figures) {
        for (const Handle<Transform>& bone : figure.renderer->Bones()) {
            const Vec3 joint = bone->Position();
            // Nearness is 1 on the floor, 0.5 at a height of 0.16 and 0 at 0.32, so at 0.16 the
            // spot's alpha is 0.42 * 0.5 = 0.21.
            if (const float nearness = InverseLerp(ContactReach, 0, joint.y); nearness > 0) {
                take(Quad{{joint.x, 0, joint.z},
                          WorldRight * ContactRadius,
                          WorldForward * ContactRadius,
                          ContactColor.WithAlpha(ContactColor.a * nearness),
                          CellOf(ParticleBurst::Shape::Glow)});
            }
        }
    }
}

PixelRect Around(const PixelRect& one, const PixelRect& other) {
    // An empty rectangle is passed over, or the default one at (0, 0) would stretch the union to
    // the screen's corner.
    if (one.IsEmpty())
        return other;
    return other.IsEmpty() ? one : PixelRect{glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

} // namespace

PixelRect SpritePass::Reach(const std::vector<Figure>& figures, const std::vector<ParticleSystem*>& systems,
                            const std::vector<WorldText*>& labels, const View& view) {
    PixelRect reach;
    const auto add = [&](const Quad& quad) { reach = Around(reach, ScreenReach(quad, view)); };
    ForEachContact(figures, add);
    for (const ParticleSystem* system : systems) {
        for (const ParticleSystem::Particle& particle : system->Particles())
            add(QuadOf(particle, view));
    }
    for (const WorldText* label : labels)
        add(TextQuad(*label, view));
    return reach;
}

PixelRect SpritePass::ContactReach(const std::vector<Figure>& figures, const View& view) {
    PixelRect reach;
    ForEachContact(figures, [&](const Quad& quad) { reach = Around(reach, ScreenReach(quad, view)); });
    return reach;
}

void SpritePass::DrawContactShadows(const std::vector<Figure>& figures, const View& view) {
    ForEachContact(figures, [&](const Quad& quad) { _quads.Add(quad); });
    Flush(_assets.Get(ParticleShapes), view);
}

void SpritePass::DrawParticles(const std::vector<ParticleSystem*>& systems, const View& view) {
    for (const ParticleSystem* system : systems) {
        for (const ParticleSystem::Particle& particle : system->Particles())
            _quads.Add(QuadOf(particle, view));
    }
    Flush(_assets.Get(ParticleShapes), view);
}

void SpritePass::DrawTexts(std::vector<WorldText*> labels, const View& view) {
    // Higher orders are drawn later and so lie on top; equal ones keep the order they came in.
    std::ranges::stable_sort(labels, {}, &WorldText::sortingOrder);
    for (const WorldText* label : labels) {
        _quads.Add(TextQuad(*label, view));
        // Each text has a picture of its own, so the batch must be drawn before the next label
        // binds another.
        Flush(PictureOf(label->text), view);
    }
    std::erase_if(_textPictures, [&](const auto& entry) {
        return std::ranges::find(labels, entry.first, &WorldText::text) == labels.end();
    });
}

void SpritePass::WarmUp(const View& view) {
    if (!_font)
        _font.emplace();
    // The code differs between sides that are powers of two and those that are not, and again for a picture as large
    // as a text's, which the first hit of a fight would otherwise wait some 30 ms for.
    for (const Image& blank : {Image({2, 2}), Image({3, 3}), Image({100, 72})}) {
        for (const GpuTexture::Filter filter : {GpuTexture::Filter::Linear, GpuTexture::Filter::Mipmapped}) {
            for (const GpuTexture::Wrap wrap : {GpuTexture::Wrap::Clamp, GpuTexture::Wrap::Repeat}) {
                _quads.Add({.centre = {}, .halfRight = view.Right(), .halfUp = view.Up(), .color = {0, 0, 0, 0}});
                Flush(GpuTexture(blank, filter, wrap), view);
            }
        }
    }
}

void SpritePass::Flush(const GpuTexture& texture, const View& view) {
    _assets.Use("sprite").Set("toClip", view.ToClip(view.visible));
    texture.Bind(0);
    _quads.Flush();
}

Quad SpritePass::TextQuad(const WorldText& label, const View& view) {
    const GpuTexture& picture = PictureOf(label.text);
    const float em = label.fontSize * WorldText::MetresPerFontSize * label.GetTransform().WorldScale().y;
    // One em spans PixelsPerEm pixels of the picture: with an em of 0.24 metres, the 72 rows
    // become 0.36 metres, half of which is 0.18.
    const Vec2 half = Vec2(picture.Size()) * (em / LabelFont::PixelsPerEm / 2);
    return {label.GetTransform().Position(), view.Right() * half.x, view.Up() * half.y, label.color};
}

const GpuTexture& SpritePass::PictureOf(const std::string& text) {
    if (const auto known = _textPictures.find(text); known != _textPictures.end())
        return known->second;
    if (!_font)
        _font.emplace();
    // Later insertions into a std::map leave this reference valid; erasing the text ends it.
    return _textPictures.try_emplace(text, _font->Render(text), GpuTexture::Filter::Mipmapped).first->second;
}

} // namespace Kestrava::Engine
