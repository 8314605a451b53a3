#pragma once

#include "career/fighter_def.h"
#include <array>
#include <string_view>

namespace Kestrava::Career {

class RosterDatabase;

/// Fills the places that the authored roster leaves empty.
namespace ProceduralGenerator {

inline constexpr std::array<std::string_view, 12> StrikerFirstNames{
    "Dario", "Kenji", "Mateo", "Felix", "Idris", "Renzo", "Tomas", "Anton", "Jalen", "Nikko", "Emeric", "Silas"};
inline constexpr std::array<std::string_view, 12> WrestlerFirstNames{
    "Bogdan", "Tamaz", "Ruslan", "Garrick", "Oren", "Temur", "Hollis", "Davit", "Marek", "Ansel", "Yusuf", "Torvald"};
inline constexpr std::array<std::string_view, 12> LastNames{"Varnek",   "Okhalo",  "Dremmel", "Castavo",
                                                            "Brunholt", "Taskeri", "Molvane", "Ishkara",
                                                            "Rudgrave", "Zelmont", "Karsavi", "Ferrowick"};

/// Keys of the string tables.
inline constexpr std::array<std::string_view, 38> Nicknames{
    "nick_lightning", "nick_badger",    "nick_axe",      "nick_whirlwind", "nick_scorpion",  "nick_hawk",
    "nick_shrapnel",  "nick_rockslide", "nick_thunder",  "nick_anvil",     "nick_pincer",    "nick_cobra",
    "nick_storm",     "nick_boulder",   "nick_typhoon",  "nick_flint",     "nick_ricochet",  "nick_frost",
    "nick_barracuda", "nick_hyena",     "nick_mongoose", "nick_vulture",   "nick_wolfhound", "nick_tsunami",
    "nick_avalanche", "nick_rift",      "nick_stiletto", "nick_machete",   "nick_wrecker",   "nick_bonecrusher",
    "nick_jackal",    "nick_jaguar",    "nick_harpoon",  "nick_spear",     "nick_chain",     "nick_hook",
    "nick_crusher",   "nick_meteor"};

/// An authored fighter of the previous board who has climbed since, or else one invented from the place alone.
FighterDef Generate(const RosterDatabase& db, int globalBoard, int position);

} // namespace ProceduralGenerator

} // namespace Kestrava::Career
