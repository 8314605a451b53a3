/*
 * Finds an arena's look by its number: the authored style if that entry is filled, otherwise one
 * drawn from the pools with the number as seed.
 */
#include "presentation/looks/arena/arena_environment_catalog.h"

#include "base/random.h"

namespace Kestrava::ArenaEnvironment {

std::optional<ArenaEnvironmentAppearance> ArenaEnvironmentCatalog::TryResolve(int arenaNumber) const {
    // Arena 1 reads entry 0. With three styles, arena 4 goes to the pools, and so does 0.
    if (arenaNumber >= 1 && arenaNumber <= std::ssize(arenaStyles) && arenaStyles[arenaNumber - 1])
        return arenaStyles[arenaNumber - 1];
    return TryBuildRandom(arenaNumber);
}

std::optional<ArenaEnvironmentAppearance> ArenaEnvironmentCatalog::TryBuildRandom(int arenaNumber) const {
    const RandomEnvironmentSources& pools = randomSources;
    if (pools.wallTextures.empty() || pools.groundColors.empty() || pools.logotypeTextures.empty() ||
        pools.logotypeColors.empty() || pools.octagons.empty())
        return std::nullopt;

    // The number is the seed, so the order of the draws below is part of each look: moving one
    // would redress the arenas that have no authored style.
    Random random(arenaNumber);
    ArenaEnvironmentAppearance look;
    look.wallsBaseMap = random.Pick(pools.wallTextures);
    look.logotypeBaseMap = random.Pick(pools.logotypeTextures);
    const EnvironmentOctagonPalette& octagon = random.Pick(pools.octagons);
    // The first check covers the pools but not the colours inside a palette, so the drawn palette
    // is tested here, before a colour is picked from it.
    if (!look.wallsBaseMap || !look.logotypeBaseMap || !octagon.baseMap || octagon.allowedColors.empty())
        return std::nullopt;

    look.octagonBaseMap = octagon.baseMap;
    look.groundColor = random.Pick(pools.groundColors);
    look.logotypeColor = random.Pick(pools.logotypeColors);
    look.octagonColor = random.Pick(octagon.allowedColors);
    return look;
}

} // namespace Kestrava::ArenaEnvironment
