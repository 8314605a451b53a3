#pragma once

#include "presentation/fighter/impact/impact_pose.h"

#include <memory>
#include <optional>
#include <vector>

namespace Kestrava {
class Random;
}

namespace Varkos::Fighter {

/// The sounds and the particles of one kind of impact.
struct FighterImpactEffect {
    struct ImpactAudioSettings {
        std::vector<std::shared_ptr<const AudioClip>> clips; ///< Entries may be unset.
        float volume = 1.0f;
        float minPitch = 0.95f;
        float maxPitch = 1.05f;

        float MinPitch() const;
        float MaxPitch() const;
    };

    struct ImpactVisualSettings {
        const ParticleTemplate* particleTemplate = nullptr;
        float scale = 1.0f;
        float surfaceOffset = 0.01f; ///< Metres along the contact's normal.
    };

    struct Sound {
        std::shared_ptr<const AudioClip> clip;
        float volume;
        float pitch;
    };

    ImpactAudioSettings audio;
    ImpactVisualSettings visual;

    float Scale() const;
    float SurfaceOffset() const;

    /// None when no clip is set.
    std::optional<Sound> TryGetRandomSound(Random& random) const;

    /// At the player's sound-effects volume. Silent without a source.
    void PlaySound(AudioSource* source) const;
    void PlayParticles(Scene& scene, const ImpactPose& pose) const;
};

} // namespace Varkos::Fighter
