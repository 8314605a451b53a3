#pragma once

#include "platform/render/material.h"

#include <vector>

namespace Kestrava::ArenaEnvironment {

/// An upright picture that sets one arena apart: a banner, a sign, beams of light.
struct ArenaProp {
    Engine::Texture baseMap;
    Engine::Vec3 foot{}; ///< The middle of its lower edge, in the arena's space.
    Engine::Vec2 size{};

    bool operator==(const ArenaProp&) const = default;
};

struct ArenaEnvironmentAppearance {
    Engine::Color groundColor{1, 1, 1, 1};
    bool logotypeVisible = true;
    Engine::Texture logotypeBaseMap;
    Engine::Color logotypeColor{1, 1, 1, 1};
    bool octagonVisible = true;
    Engine::Texture octagonBaseMap;
    Engine::Color octagonColor{1, 1, 1, 1};
    Engine::Texture wallsBaseMap;
    std::optional<ArenaProp> specialTemplate;

    bool operator==(const ArenaEnvironmentAppearance&) const = default;
};

/// A design of the cage, and the canvas colours that suit it.
struct EnvironmentOctagonPalette {
    Engine::Texture baseMap;
    std::vector<Engine::Color> allowedColors;
};

struct RandomEnvironmentSources {
    std::vector<Engine::Color> groundColors;
    std::vector<Engine::Texture> wallTextures;
    std::vector<Engine::Texture> logotypeTextures;
    std::vector<Engine::Color> logotypeColors;
    std::vector<EnvironmentOctagonPalette> octagons;
};

/// The look of every arena: authored for the first ones, drawn from pools for all the rest.
struct ArenaEnvironmentCatalog {
    /// Entry i is the style of arena i + 1; an empty entry leaves that arena to the pools.
    std::vector<std::optional<ArenaEnvironmentAppearance>> arenaStyles;
    RandomEnvironmentSources randomSources;

    /// `arena/arenas.json`, read once.
    static const ArenaEnvironmentCatalog& Authored();

    std::optional<ArenaEnvironmentAppearance> TryResolve(int arenaNumber) const;
    /// The same look for a number every time; none when a pool or a drawn entry is empty.
    std::optional<ArenaEnvironmentAppearance> TryBuildRandom(int arenaNumber) const;
};

} // namespace Kestrava::ArenaEnvironment
