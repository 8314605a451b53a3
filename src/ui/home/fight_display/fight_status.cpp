/*
 * Turns a snapshot of the fight into the texts and bars of the fight display. `Show` writes the
 * clock, health, threats and labels immediately, but hands the control value over as a target
 * only, which `Tick` then approaches from frame to frame. The two can therefore run at different
 * rates: `Show` when there is fresh data, `Tick` on every frame.
 */
#include "ui/home/fight_display/fight_status.h"

#include "core/config/stage.h"
#include "core/economy/display.h"
#include "core/loc.h"

namespace Kestrava::UI::Home {
namespace {

namespace Loc = Settings::Loc;
using Varkos::Fighter::FightAdvantage;

// An even fight and any value without a case of its own share the default, so the label always has
// a key.
std::string_view FightAdvantageKey(FightAdvantage advantage) {
    switch (advantage) {
    case FightAdvantage::OpponentDominant:
        return "fight_hud_advantage_opponent_dominant";
    case FightAdvantage::OpponentAhead:
        return "fight_hud_advantage_opponent";
    case FightAdvantage::OpponentSlightlyAhead:
        return "fight_hud_advantage_opponent_slight";
    case FightAdvantage::PlayerSlightlyAhead:
        return "fight_hud_advantage_player_slight";
    case FightAdvantage::PlayerAhead:
        return "fight_hud_advantage_player";
    case FightAdvantage::PlayerDominant:
        return "fight_hud_advantage_player_dominant";
    default:
        return "fight_hud_advantage_even";
    }
}

} // namespace

// The elements are looked up once and kept. The control bar gets the whole fight element, because
// it finds its own three parts in it.
FightStatus::FightStatus(const Element& fight)
    : _timeTag(fight.Get("time-tag")), _clock(fight.Get("clock-time")),
      _player(fight.Get("player-hp"), fight.Get("player-threat")),
      _opponent(fight.Get("enemy-hp"), fight.Get("enemy-threat")), _control(fight),
      _advantage(fight.Get("advantage-label")), _action(fight.Get("position-label")) {}

// Texts are translated anew on each call, so a change of language appears with the next `Show`.
void FightStatus::Show(const Varkos::Fighter::FightPresentationSnapshot& fight, float remainingSeconds) {
    _timeTag.SetText(Loc::T("fight_hud_time_short"));
    // Until the bell the clock belongs to the bout to come, not to the one just ended.
    _clock.SetText(Core::EconomyFormulas::FormatFightClock(fight.awaitsBell ? Core::GameConfig::FightDurationSec
                                                                            : remainingSeconds));
    _player.ShowHealth(fight.playerCondition, fight.playerHp, fight.playerMaxHp);
    _player.ShowThreats(fight.playerKoThreat, fight.playerSubmissionThreat);
    _opponent.ShowHealth(fight.opponentCondition, fight.opponentHp, fight.opponentMaxHp);
    _opponent.ShowThreats(fight.opponentKoThreat, fight.opponentSubmissionThreat);
    _control.SetTarget(fight.control);
    _advantage.SetText(Loc::T(FightAdvantageKey(fight.advantage)));
    // A snapshot without an action gets the opening text instead of a lookup with an empty key.
    _action.SetText(Loc::T(fight.actionKey.empty() ? "fight_hud_action_start" : fight.actionKey));
}

} // namespace Kestrava::UI::Home
