#pragma once

#include "base/event.h"
#include "career/career_service.h"
#include "core/game_state.h"
#include "fight/fight_preparation.h"
#include "fight/machine/manager_lines.h"
#include <optional>
#include <string>

namespace Kestrava::Fight {

/// What a climb tells the world.
struct LadderEvents {
    /// The names of the arena cleared and of the next one.
    Event<const std::string&, const std::string&> OnArenaWon;
    /// The position lost at, the position dropped to, and whether it was the title fight.
    Event<int, int, bool> OnRatingDropped;
    /// The position, whether it was won, the percent of power gained since the loss, and the fights since.
    Event<int, bool, double, int> OnRematchResolved;
    Event<const std::string&> OnManagerToast;
};

/// The player's way up a board: who is next, and what a result does to that. A loss drops him a few places to climb
/// back to a rematch; a lost title fight sends him to the bottom, and a won one to the next board.
class LadderClimb {
public:
    LadderClimb(const Core::GameState& state, Career::CareerService& career, LadderEvents& events)
        : _state(state), _career(career), _events(events) {}

    int TargetPosition() const;
    bool ChampionPending() const { return _championPending; }
    bool IsRematch() const { return _rematch.position == TargetPosition(); }
    int AttemptStreak() const { return _attemptStreak; }
    const std::optional<std::string>& LastManagerLine() const { return _lastLine; }

    void Apply(const FightPreparation& fight, bool linesEnabled);

    void ReadFrom(const Core::SaveData::FightMachineBlock& saved);
    void WriteTo(Core::SaveData::FightMachineBlock& saved) const;

private:
    struct Rematch {
        int position = 0;     ///< 0 for none.
        double basePower = 0; ///< The player's power when he lost.
        int fights = 0;

        bool Pending() const { return position > 0; }
    };

    void WinLadderFight(const FightPreparation& fight);
    void LoseLadderFight(const FightPreparation& fight);
    void WinTitleFight();
    void LoseTitleFight(const FightResult& result);
    void AnnounceArenaWon(int arena);
    void DropRating(int from, int to);
    void MoveTo(int position);

    double RematchGainPercent() const;
    void ResolveRematch(int position, bool won);

    std::optional<std::string> LadderWinLine(const FightPreparation& fight);
    void Say(const std::string& line);

    const Core::GameState& _state;
    Career::CareerService& _career;
    LadderEvents& _events;
    int _cursor = 0; ///< The next ladder cell, from 0.
    bool _championPending = false;
    int _attemptStreak = 0;
    Rematch _rematch;
    ManagerLines _lines;
    bool _linesEnabled = true;
    std::optional<std::string> _lastLine;
};

} // namespace Kestrava::Fight
