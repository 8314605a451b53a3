#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

#include <string>

namespace Kestrava::Engine {

/// Particles of one kind, all born when the effect starts. Ranges are (least, most); metres and game seconds.
struct ParticleBurst {
    /// In the order of the cells of `particles/shapes.svg`.
    enum class Shape { Glow, Drop, Ring, Star };

    Shape shape = Shape::Glow;
    int count = 1;
    Vec2 lifetime{0.3f};
    Vec2 speed{};
    Vec2 size{0.1f};
    float spread = 180; ///< Degrees that a particle may stray from the effect's forward direction.
    float growth = 1;   ///< Size at death over size at birth.
    float drag = 0;     ///< Per second.
    float gravity = 0;
    float stretch = 0; ///< Seconds of travel by which a particle is drawn longer; 0 gives it a random turn.
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
};

/// An authored one-shot effect. Its address serves as its identity.
struct ParticleTemplate {
    std::vector<ParticleBurst> bursts;

    /// The effect `particles/<name>.json`, read once and kept.
    static const ParticleTemplate& Named(const std::string& name);
    /// Reads an effect's text. Bad data, in any build, is a FormatError that names `file` and the line.
    static ParticleTemplate Read(std::string_view text, std::string_view file);

    /// Seconds from the start until the last particle is gone.
    float Lifetime() const;
};

/// Plays a template from its object's place, along its forward direction and at its scale, on game time.
class ParticleSystem : public Component {
public:
    struct Particle {
        const ParticleBurst* burst;
        Vec3 position;
        Vec3 velocity;
        float birthSize;
        float turn; ///< Radians.
        float lifetime;
        float age = 0;

        float CurrentSize() const;
        Color CurrentColor() const;
    };

    /// The template must outlive the component.
    explicit ParticleSystem(const ParticleTemplate& effect) : _template(&effect) {}

    void Play();
    void StopAndClear() { _particles.clear(); }

    const std::vector<Particle>& Particles() const { return _particles; }

protected:
    void Update() override;

private:
    void Emit(const ParticleBurst& burst);

    const ParticleTemplate* _template;
    std::vector<Particle> _particles;
};

} // namespace Kestrava::Engine
