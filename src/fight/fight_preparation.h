#pragma once

#include "career/fighter_def.h"
#include "fight/fight_input.h"
#include "fight/fight_result.h"
#include <memory>

namespace Kestrava::Fight {

/// What the stage needs to play one fight.
struct FightPreparation {
    std::shared_ptr<const FightScript> script;
    FightResult result;
    Career::FighterDef enemy;
    FightInput input;
};

} // namespace Kestrava::Fight
