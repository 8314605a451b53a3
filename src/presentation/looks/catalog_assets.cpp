// Reads the catalogs of fighters' and arenas' looks from their JSON assets.

#include "base/assets.h"
#include "base/errors.h"
#include "presentation/looks/arena/arena_environment_catalog.h"
#include "presentation/looks/fighter_appearance_catalog.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Kestrava;
using namespace Kestrava::ArenaEnvironment;
using namespace Kestrava::Engine;
using namespace Varkos::Fighter;
using Json = nlohmann::json;

// Keeps the order of the JSON list, on which arena numbers and seeded choices rest. A null is read
// as an empty list, since the library finds nothing to iterate in it.
template <class Read>
auto ReadList(const Json& list, Read read) {
    // The call inside `decltype` is never run; it only names the type that `read` returns.
    std::vector<decltype(read(list))> items;
    for (const Json& item : list)
        items.push_back(read(item));
    return items;
}

// Parsing and reading both happen inside the try, so a syntax error, a missing key or a wrong type
// comes out as a `FormatError` that starts with the asset's name. What `ReadAsset` throws passes
// through as it is.
template <class Read>
auto ReadCatalog(const std::string& asset, Read read) {
    const std::string text = ReadAsset(asset);
    try {
        return read(Json::parse(text));
    } catch (const std::exception& error) {
        throw FormatError(asset + ": " + error.what());
    }
}

// A value that is not a string already throws in `get`; the error below is for strings that do not
// parse as a colour.
Color ReadColor(const Json& json) {
    if (const std::optional<Color> color = Color::Parse(json.get<std::string>()))
        return *color;
    throw FormatError(json.dump() + " is not a colour.");
}

Texture ReadTexture(const Json& json) {
    return {json.get<std::string>()};
}

// The fields are filled by position, here and in the readers below that name none, so a change to
// the order in the struct must be repeated here.
FighterSkinStyle ReadSkin(const Json& json) {
    return {json.at("id"), ReadTexture(json.at("baseMap")), ReadColor(json.at("eyes")), {ReadColor(json.at("color"))}};
}

FighterHairStyle ReadHair(const Json& json) {
    return {json.at("id"), {ReadColor(json.at("color"))}, json.at("stubble"), json.at("cuts")};
}

FighterOutfitStyle ReadOutfit(const Json& json) {
    return {json.at("id"), ReadColor(json.at("details")), {ReadColor(json.at("color"))}};
}

FighterAppearanceCatalog ReadFighterCatalog(const Json& json) {
    return {ReadList(json.at("skins"), ReadSkin), ReadList(json.at("hair"), ReadHair),
            ReadList(json.at("outfits"), ReadOutfit)};
}

ArenaProp ReadProp(const Json& json) {
    // The library reads exactly three elements: a shorter list throws, and further elements are
    // ignored.
    const std::array<float, 3> at = json.at("at");
    const std::array<float, 2> size = json.at("size");
    return {ReadTexture(json.at("baseMap")), {at[0], at[1], at[2]}, {size[0], size[1]}};
}

std::optional<ArenaEnvironmentAppearance> ReadArenaStyle(const Json& json) {
    // A null keeps its place in the list, so the arenas after it keep their numbers: in [A, null,
    // B], arena 2 comes from the pools and arena 3 is B.
    if (json.is_null())
        return std::nullopt;
    // Colours and textures are required even for a surface that is hidden, because `at` throws on
    // a missing key. "special" may be left out but not be null, since `ReadProp` would then look
    // for keys in it.
    return ArenaEnvironmentAppearance{
        .groundColor = ReadColor(json.at("groundColor")),
        .logotypeVisible = json.value("logotypeVisible", true),
        .logotypeBaseMap = ReadTexture(json.at("logotype")),
        .logotypeColor = ReadColor(json.at("logotypeColor")),
        .octagonVisible = json.value("octagonVisible", true),
        .octagonBaseMap = ReadTexture(json.at("octagon")),
        .octagonColor = ReadColor(json.at("octagonColor")),
        .wallsBaseMap = ReadTexture(json.at("walls")),
        .specialTemplate = json.contains("special") ? std::optional(ReadProp(json["special"])) : std::nullopt,
    };
}

EnvironmentOctagonPalette ReadOctagonPalette(const Json& json) {
    return {ReadTexture(json.at("baseMap")), ReadList(json.at("allowedColors"), ReadColor)};
}

// Each pool must be named, though it may be empty. The ground and logotype colours have the same
// type, so swapping them would still compile.
ArenaEnvironmentCatalog ReadArenaCatalog(const Json& json) {
    const Json& pools = json.at("randomSources");
    return {ReadList(json.at("arenaStyles"), ReadArenaStyle),
            {ReadList(pools.at("groundColors"), ReadColor), ReadList(pools.at("wallTextures"), ReadTexture),
             ReadList(pools.at("logotypeTextures"), ReadTexture), ReadList(pools.at("logotypeColors"), ReadColor),
             ReadList(pools.at("octagons"), ReadOctagonPalette)}};
}

} // namespace

// Read on the first call and kept until the program ends, so pointers to its styles stay valid. If
// reading throws, the next call tries again.
const FighterAppearanceCatalog& FighterAppearanceCatalog::Opponents() {
    static const FighterAppearanceCatalog catalog = ReadCatalog("fighter/looks.json", ReadFighterCatalog);
    return catalog;
}

const FighterAppearanceCatalog& FighterAppearanceCatalog::Corners() {
    static const FighterAppearanceCatalog catalog = ReadCatalog("fighter/corners.json", ReadFighterCatalog);
    return catalog;
}

// `CreateArena` uses this catalog by default and the controller keeps its address, which the
// static's lifetime allows.
const ArenaEnvironmentCatalog& ArenaEnvironmentCatalog::Authored() {
    static const ArenaEnvironmentCatalog catalog = ReadCatalog("arena/arenas.json", ReadArenaCatalog);
    return catalog;
}
