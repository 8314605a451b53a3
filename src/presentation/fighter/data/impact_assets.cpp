/*
 * Reads the impact effects once into a map from name to effect, and hands out references into it.
 * The map is constant after loading, so these references stay valid while the program runs, and
 * the attack and defence profiles can keep them as pointers.
 */
#include "base/errors.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/particle_system.h"
#include "presentation/fighter/data/data_node.h"
#include "presentation/fighter/data/fighter_assets.h"
#include "presentation/fighter/impact/fighter_impact_effect.h"

#include <map>

namespace Varkos::Fighter {
namespace {

using EffectsByName = std::map<std::string, FighterImpactEffect, std::less<>>;

FighterImpactEffect ReadEffect(const DataNode& node) {
    FighterImpactEffect effect;
    for (const DataNode& sound : node.Items("sounds")) {
        effect.audio.clips.push_back(sound.Lookup(AudioClip::Load));
    }
    node.Read("volume", effect.audio.volume);
    node.Read("minPitch", effect.audio.minPitch);
    node.Read("maxPitch", effect.audio.maxPitch);
    // Particles are optional, but once named they must be found: Lookup reports an unknown name
    // with its place.
    if (node.Has("particles")) {
        effect.visual.particleTemplate = &node["particles"].Lookup(ParticleTemplate::Named);
    }
    node.Read("scale", effect.visual.scale);
    node.Read("surfaceOffset", effect.visual.surfaceOffset);
    return effect;
}

EffectsByName ReadEffects(const DataNode& file) {
    EffectsByName effects;
    for (const DataNode& node : file.Items("effects")) {
        // If two effects share a name, the later one in the file replaces the earlier.
        effects[node["name"].As<std::string>()] = ReadEffect(node);
    }
    return effects;
}

} // namespace

const FighterImpactEffect& ImpactEffect(std::string_view name) {
    // If reading throws, the static stays uninitialised and the next call reads the file again.
    static const EffectsByName Effects = ReadEffects(DataNode::Load("fighter/impacts.json"));
    // The map's transparent comparison lets it search by string_view without building a string.
    const auto found = Effects.find(name);
    if (found == Effects.end()) {
        throw ArgumentError("There is no impact effect '" + std::string{name} + "'.");
    }
    return found->second;
}

} // namespace Varkos::Fighter
