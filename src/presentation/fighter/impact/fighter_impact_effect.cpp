/*
 * Turns an impact's settings into one sound and one burst of particles. Out-of-range values are
 * corrected as they are read, and the stored settings stay as they were set.
 */
#include "presentation/fighter/impact/fighter_impact_effect.h"

#include "core/sfx_level.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/impact/fighter_impact_particle_pool.h"

#include <algorithm>

namespace Varkos::Fighter {
namespace {

constexpr float LowestPitch = 0.1f;
constexpr float HighestPitch = 3.0f;
constexpr float SmallestScale = 0.01f;

} // namespace

float FighterImpactEffect::ImpactAudioSettings::MinPitch() const {
    return std::clamp(minPitch, LowestPitch, HighestPitch);
}

// The lower bound is the corrected minimum, so the range never turns round: a minimum of 1.2 with
// a maximum of 0.9 gives 1.2 for both.
float FighterImpactEffect::ImpactAudioSettings::MaxPitch() const {
    return std::clamp(maxPitch, MinPitch(), HighestPitch);
}

// A scale of zero or less becomes 0.01, so the particles neither vanish nor flip.
float FighterImpactEffect::Scale() const {
    return std::max(SmallestScale, visual.scale);
}

float FighterImpactEffect::SurfaceOffset() const {
    return std::max(0.0f, visual.surfaceOffset);
}

std::optional<FighterImpactEffect::Sound> FighterImpactEffect::TryGetRandomSound(Random& random) const {
    // A copy, so that unset entries can be dropped before the pick without changing the settings.
    std::vector<AudioClipPtr> clips = audio.clips;
    std::erase(clips, nullptr);
    if (clips.empty()) {
        return std::nullopt;
    }
    const AudioClipPtr clip = random.Pick(clips);
    return Sound{clip, Clamp01(audio.volume), random.Range(audio.MinPitch(), audio.MaxPitch())};
}

void FighterImpactEffect::PlaySound(AudioSource* source) const {
    if (source == nullptr) {
        return;
    }
    if (const std::optional<Sound> sound = TryGetRandomSound(source->GetScene().GetRandom())) {
        // The clip and pitch are drawn before the volume is looked at, so muting does not alter
        // the scene's sequence of random numbers.
        if (const float volume = Settings::SfxLevel::Scaled(sound->volume); volume > 0.0f) {
            source->PlayOneShot(sound->clip, volume, sound->pitch);
        }
    }
}

void FighterImpactEffect::PlayParticles(Scene& scene, const ImpactPose& pose) const {
    FighterImpactParticlePool::Play(scene, visual.particleTemplate, pose.position + pose.normal * SurfaceOffset(),
                                    pose.rotation, Scale());
}

} // namespace Varkos::Fighter
