#pragma once

#include "platform/render/particle_system.h"
#include "platform/render/passes/figure.h"
#include "platform/render/passes/gpu_assets.h"
#include "platform/render/passes/label_font.h"
#include "platform/render/passes/quad_batch.h"
#include "platform/render/passes/view.h"
#include "platform/render/world_text.h"

namespace Kestrava::Engine {

/// The flat things of the world, blended straight onto the visible part of the screen.
class SpritePass {
public:
    SpritePass(GpuAssets& assets, QuadBatch& quads) : _assets(assets), _quads(quads) {}

    /// The part of the screen that the contact shadows, particles and texts would be drawn over.
    PixelRect Reach(const std::vector<Figure>& figures, const std::vector<ParticleSystem*>& systems,
                    const std::vector<WorldText*>& labels, const View& view);
    /// The part of the screen that the contact shadows would be drawn over.
    static PixelRect ContactReach(const std::vector<Figure>& figures, const View& view);
    /// Soft dark spots under the joints that are near the floor, which make a figure stand on it.
    void DrawContactShadows(const std::vector<Figure>& figures, const View& view);
    void DrawParticles(const std::vector<ParticleSystem*>& systems, const View& view);
    void DrawTexts(std::vector<WorldText*> labels, const View& view);
    /// Draws nothing with each kind of picture that the pass may show, blended as they are.
    void WarmUp(const View& view);

private:
    void Flush(const GpuTexture& texture, const View& view);
    Quad TextQuad(const WorldText& label, const View& view);
    const GpuTexture& PictureOf(const std::string& text);

    GpuAssets& _assets;
    QuadBatch& _quads;
    std::optional<LabelFont> _font;
    std::map<std::string, GpuTexture> _textPictures; ///< Of the texts on show.
};

} // namespace Kestrava::Engine
