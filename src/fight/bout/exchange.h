#pragma once

#include "base/random.h"
#include "core/enums.h"
#include "fight/bout/sim_fighter.h"
#include "fight/fight_script.h"
#include <optional>
#include <string_view>

namespace Kestrava::Fight {

struct Finish {
    bool playerWon = false;
    Core::FinishType type{};
};

/// One fighter's turn in a bout, with the moves that striking and grappling have in common.
/// Every draw of `rng` is part of the result, so their order matters.
struct Exchange {
    int number; ///< From 1.
    SimFighter& actor;
    SimFighter& defender;
    Random& rng;
    FightScript& script;

    float StartSec() const;

    /// Draws whether an attack beats its defence.
    bool Succeeds(double attack, double defence);
    /// Draws whether the actor follows one action with another.
    bool SeriesContinues();
    /// Deals the damage, give or take some luck, and credits it to the attacker. Answers whether it is a knockout;
    /// if not, the victim has health left.
    bool LandBlow(SimFighter& attacker, SimFighter& victim, double damage);

    void Record(const SimFighter& by, FightBeatKind kind, std::string_view variant, FightBeatOutcome outcome);
};

/// Up to three strikes, until one misses.
std::optional<Finish> PlayStrikes(Exchange& exchange);

/// A takedown and, if it succeeds, up to three actions on the ground.
std::optional<Finish> PlayGrapple(Exchange& exchange);

} // namespace Kestrava::Fight
