#pragma once

#include "platform/scene/component.h"
#include "presentation/fighter/engine_types.h"

#include <map>
#include <vector>

namespace Kestrava::Engine {
class ParticleSystem;
} // namespace Kestrava::Engine

namespace Varkos::Fighter {

/// Plays impact particles on objects that it reuses. A scene has one, made on first use.
class FighterImpactParticlePool : public Component {
public:
    /// Does nothing without a template.
    static void Play(Scene& scene, const ParticleTemplate* effect, const Vec3& position, const Quat& rotation,
                     float scale);

private:
    struct ActiveEffect {
        const ParticleTemplate* effect;
        Handle<ParticleSystem> particles;
        double releaseTime; ///< On the game's clock.
    };

    void Update() override;

    ParticleSystem& Take(const ParticleTemplate& effect);
    void GiveBack(const ActiveEffect& active);

    std::map<const ParticleTemplate*, std::vector<Handle<ParticleSystem>>> _available;
    std::vector<ActiveEffect> _active;
};

} // namespace Varkos::Fighter
