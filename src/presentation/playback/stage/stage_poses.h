#pragma once

#include "fight/fight_result.h"
#include "presentation/playback/stage/stage_walks.h"

namespace Varkos::Fighter {

/// Brings the fighters into the state that the stage needs next, and waits for them while they get there.
///
/// No wait lasts for ever, since one stuck ragdoll would stop an idle game for good: after a bound it logs an error,
/// resets both fighters and goes on. The routines must be run by `host`.
struct StagePoses {
    Component& host;
    const StageWalks& walks;
    FightParticipants fighters;

    /// Stands the opponent up, whatever state his last fight left him in.
    Routine PrepareEntrance() const;
    /// Both on their marks, and ready to strike.
    Routine PrepareFightStart() const;
    /// A beaten opponent stays where he fell; everyone else ends up standing on his mark.
    Routine PrepareFightResult(Fight::FightResult result) const;

private:
    std::optional<FightSide> FinishedSide(const Fight::FightResult& result) const;
    Routine ReturnInteractionToFormation() const;
    Routine HelpPlayerUp() const;
    Routine Bounded(Routine wait, std::string_view what) const;
};

} // namespace Varkos::Fighter
