// What a fight means to the other services.

#include "base/numeric.h"
#include "game/game_composition.h"

namespace Kestrava::Core {

namespace {

// Stops at the largest int instead of overflowing, which would be undefined for a signed counter.
void Count(int& counter) {
    counter = SaturatingSum(counter, 1);
}

} // namespace

// The handlers capture `this` and their subscriptions go into _rules. It is the last member
// declared, so it is destroyed first, while the services that the handlers call still exist.
void GameComposition::WireFightRules() {
    _rules += _machine.OnFightPrepared.Subscribe(
        [this] { _shop.UnlockMissedFighterPacksForPassedBoards(_career.GlobalBoard()); });
    _rules +=
        _machine.OnFightFinished.Subscribe([this](const Fight::FightResult& result, const Career::FighterDef& enemy,
                                                  double) { OnFightFinished(result, enemy); });
    _rules += _machine.OnRatingDropped.Subscribe([this](int from, int to, bool wasChampion) {
        _telemetry.RecordRatingDrop(_career.GlobalBoard(), from, to, wasChampion);
    });
    _rules += _machine.OnRematchResolved.Subscribe([this](int position, bool won, double gainPercent, int fights) {
        _telemetry.RecordRematch(_career.GlobalBoard(), position, won, gainPercent, fights);
    });
    _rules += _career.OnArenaFirstClear.Subscribe([this] { _scouting.FreeRefreshFlag = true; });
}

void GameComposition::OnFightFinished(const Fight::FightResult& result, const Career::FighterDef& enemy) {
    if (!result.playerWon) {
        OfferFighterPack(result, enemy);
    }
    // Comes before RecordWin, which on a title win closes the telemetry board and begins the next
    // one. Recorded later, the title fight would arrive after that switch.
    RecordFightTelemetry(result, enemy);
    Count(_document.counters.fightsTotal);
    if (result.playerWon) {
        RecordWin(result, enemy);
    }
    _scouting.RecordFight();
}

void GameComposition::OfferFighterPack(const Fight::FightResult& result, const Career::FighterDef& enemy) {
    // An ordinary enemy brings an offer only when reachBlocked is set; a loss to a champion does
    // so regardless. When both hold, the reason given is ChampionLoss.
    if (!enemy.IsChampion() && !result.reachBlocked) {
        return;
    }
    const auto reason = enemy.IsChampion() ? FighterPackUnlockReason::ChampionLoss : FighterPackUnlockReason::SkullLoss;
    _shop.HandleFighterPackUnlock(
        {_career.ArenaIndex(), _career.BoardInArena(), enemy.globalBoard, enemy.position, reason});
}

void GameComposition::RecordFightTelemetry(const Fight::FightResult& result, const Career::FighterDef& enemy) {
    _telemetry.RecordFight(enemy.IsChampion(), result.playerWon, result.chanceShown);
    // A forced win is recorded in addition to the plain fight record. The loss count comes from
    // the machine's last input, because the result is not asked for it here.
    if (result.mercyForced) {
        _telemetry.RecordMercy(enemy.globalBoard, enemy.position, enemy.IsChampion(), result.chanceShown,
                               _machine.LastInput().lossesToEnemy);
    }
}

// Runs for wins only, so the finish counters filled through CountFinish cover the player's won
// fights and not the lost ones.
void GameComposition::RecordWin(const Fight::FightResult& result, const Career::FighterDef& enemy) {
    Count(_document.counters.wins);
    _retention.Progress(Retention::QuestIds::Wins, 1);
    CountFinish(result);
    _retention.RecordFightWin(enemy.GlobalStage());
    if (enemy.IsChampion()) {
        // Titles are counted on top of the ordinary win above, so one title fight raises both
        // counters.
        Count(_document.counters.titleWins);
        // The career stands on the next board already.
        _telemetry.CompleteBoard();
        BeginTelemetryBoard();
    }
}

// A decision needs no finisher and moves no quest. A knockout or submission counts only when the
// player was the finisher, and then raises one counter and the matching quest by 1.
void GameComposition::CountFinish(const Fight::FightResult& result) {
    if (result.finishType == FinishType::Decision) {
        Count(_document.counters.decisions);
    } else if (result.finisherIsPlayer) {
        const bool knockout = result.finishType == FinishType::KO;
        Count(knockout ? _document.counters.ko : _document.counters.sub);
        _retention.Progress(knockout ? Retention::QuestIds::Knockouts : Retention::QuestIds::Submissions, 1);
    }
}

} // namespace Kestrava::Core
