/*
 * Works out a fighter's career-wide fight number, in double so that a very high board is clamped
 * rather than overflowing int, and looks up his nickname.
 */
#include "career/fighter_def.h"

#include "base/numeric.h"
#include "core/loc.h"

namespace Kestrava::Career {

int FighterDef::GlobalStage() const {
    return SaturatingCast<int>(static_cast<double>(globalBoard) * Core::GameConfig::FightersPerArena + position);
}

std::string FighterDef::ShortName() const {
    return Settings::Loc::T(nickname);
}

} // namespace Kestrava::Career
