#include "shell/presence.h"

#include "core/game_time_scale.h"
#include "platform/scene/time.h"
#include "shell/game_root.h"

namespace Kestrava::Core {
namespace {

/// A longer absence begins a new analytics session.
constexpr double SessionGapSeconds = 30;

} // namespace

void Presence::Arrive() {
    _root.Offline().HadSaveOnLoad = _root.Save().HasLoadedSave();
    SettleAbsence();
}

void Presence::Leave() {
    // An ad takes the focus, but the player has not left; nor, then, is its end a return.
    if (IsSuspended() || _root.Ads().IsShowingAd())
        return;
    _leftAt = _root.GetTime().RealNow();
    GameTimeScale::Freeze();
    const bool hadBank = IsBankWaiting();
    PayWaitingBank();
    WriteSnapshot();
    // A game in the background may be ended without a word, so this save is on the disk before it goes on.
    _root.Save().SaveNow("pause");
    _root.Save().FinishWrites();
    TrackSessionEnd();
    if (hadBank)
        _root.OnOfflineBankPaidOnLeaving.Raise();
}

void Presence::Return() {
    if (!IsSuspended())
        return;
    const double secondsAway = _root.GetTime().RealNow() - *std::exchange(_leftAt, std::nullopt);
    GameTimeScale::Restore();
    SettleAbsence();
    if (_root.Offline().ShouldShowReturnScreen())
        _root.OnOfflineIncomeAvailable.Raise();
    if (secondsAway > SessionGapSeconds)
        _root.Analytics().Track("session_start");
}

void Presence::Quit() {
    PayWaitingBank();
    _root.Save().SaveNow("quit");
    _root.Save().FinishWrites();
}

void Presence::NoteStillHere() {
    // In either case the last snapshot still stands for earnings that have not been paid.
    if (!IsSuspended() && !IsBankWaiting())
        WriteSnapshot();
}

void Presence::SettleAbsence() {
    OfflineFlow::OfflineService& offline = _root.Offline();
    offline.ComputeOnLoad();
    _root.Ads().Tick(static_cast<float>(offline.Duration().elapsedSeconds));
    _root.Ads().BeginReturnSession();
    if (!offline.ShouldShowReturnScreen())
        PayWaitingBank();
}

bool Presence::IsBankWaiting() const {
    return _root.Offline().Bank() > 0 && !_root.Offline().Collected();
}

void Presence::PayWaitingBank() {
    if (IsBankWaiting())
        _root.CollectOfflineBank(false);
}

void Presence::WriteSnapshot() {
    _root.Offline().WriteSnapshot(_root.Economy().PassiveRatePerMinNoAd());
}

void Presence::TrackSessionEnd() {
    Services::AnalyticsParameters parameters{{"length", static_cast<std::int64_t>(_root.GetTime().RealNow())}};
    _root.Telemetry().FillSessionEnd(parameters);
    _root.Telemetry().TrackEconomySnapshot("session_end");
    _root.Analytics().Track("session_end", parameters);
}

} // namespace Kestrava::Core
