/*
 * Fills the score band for one opponent. Show settles on a win chance, turns it into a whole
 * percent and derives a single out-of-reach flag, which styles the enemy's name, power and chance
 * alike. The player's power is the one figure that moves between calls: Show gives its ticker a
 * target and Tick, in the header, carries it there.
 */
#include "ui/home/fight_display/matchup.h"

#include "core/economy_formulas.h"
#include "core/loc.h"
#include "shell/game_root.h"

namespace Kestrava::UI::Home {
namespace {

using namespace Core::EconomyFormulas;

constexpr int ChanceEvenFloor = 50;
constexpr int ChanceStrongFloor = 65;

/// A fight keeps the chance that it was decided with, also through the pause that follows it.
double FightChanceForHud(const Fight::FightMachine& machine, const Career::FighterDef& opponent) {
    const bool isPause = machine.CurrentPhase() == Fight::FightMachine::Phase::Beat;
    // The last result counts only for the enemy it was fought against. Another opponent asked for
    // during the pause falls through to the tests below.
    if (isPause && machine.HasLastResult() && opponent == machine.LastEnemy())
        return machine.LastResult().chanceShown;
    if (const Fight::FightPreparation fight = machine.CurrentFight(); opponent == fight.enemy)
        return fight.result.chanceShown;
    return machine.ChanceAgainst(opponent);
}

} // namespace

Matchup::Matchup(const Element& score, Core::GameRoot& game)
    : _game(game), _playerName(score.Get("player-label")),
      _playerPower(score.Get("player-power"), FormatPower, game.State().Power()), _enemyName(score.Get("enemy-label")),
      _enemyPower(score.Get("enemy-power")), _enemyPowerIcon(score.Get("enemy-power-icon")),
      _enemySkull(score.Get("enemy-skull")), _chanceTag(score.Get("chance-tag")), _chance(score.Get("clock-my-pct")) {}

void Matchup::Show(const Career::FighterDef& opponent) {
    const int chance = ShownChancePercent(FightChanceForHud(_game.Machine(), opponent));
    // Tested on the same whole percent that is displayed, so the figure and the blocked styling
    // cannot disagree.
    const bool isOutOfReach = chance < Core::GameConfig::MinWinChancePercent;
    _playerName.SetText(_game.Settings().PlayerName());
    _playerPower.SetTarget(_game.State().Power());
    ShowOpponent(opponent, isOutOfReach);
    ShowChance(chance, isOutOfReach);
}

void Matchup::ShowOpponent(const Career::FighterDef& opponent, bool isOutOfReach) const {
    _enemyName.SetText(opponent.ShortName())
        .SetClass("stk__name--champion", opponent.IsChampion() && !isOutOfReach)
        .SetClass("stk__name--blocked", isOutOfReach);
    _enemyPower.SetText(FormatPower(_game.CareerService().EnemyPower(opponent)))
        .SetClass("pw__value--blocked", isOutOfReach);
    _enemyPowerIcon.SetClass("pw__icon--hidden", isOutOfReach);
    _enemySkull.SetClass("pw__skull--on", isOutOfReach);
}

void Matchup::ShowChance(int percent, bool isOutOfReach) const {
    _chanceTag.SetText(Settings::Loc::T("fight_hud_chance_short"));
    // With the floors at 50 and 65, a reachable 49 is weak, 50 to 64 gets neither class, and 65 is
    // strong. The strong test ignores isOutOfReach, so it excludes blocked only while
    // MinWinChancePercent is at most 65.
    _chance.SetText(std::to_string(percent) + "%")
        .SetClass("chance__value--blocked", isOutOfReach)
        .SetClass("chance__value--weak", !isOutOfReach && percent < ChanceEvenFloor)
        .SetClass("chance__value--strong", percent >= ChanceStrongFloor);
}

} // namespace Kestrava::UI::Home
