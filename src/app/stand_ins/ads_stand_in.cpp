/*
 * Plays the part of an ad network with dialogs and routines that raise the SDK's events in later
 * frames. Loading sets a flag that showing clears, so a loaded ad serves one showing.
 */
#include "app/stand_ins/ads_stand_in.h"

#include "base/numeric.h"
#include "core/loc.h"
#include "platform/scene/time.h"

namespace Kestrava::App {

namespace Loc = Settings::Loc;
using namespace Engine;

void AdsStandIn::ShowConsentForm(std::function<void(bool)> onClosed) {
    const auto answer = [this, onClosed](bool consent) {
        _consent = consent;
        // True for a refusal too: the player's answer is read from ConsentAnswer, not from this
        // argument.
        onClosed(true);
    };
    _dialogs.Open({
        .icon = "shield",
        .title = Loc::T("stand_in_consent_title"),
        .body = Loc::T("stand_in_consent_body"),
        .choices = {{"consent-allow", Loc::T("stand_in_consent_allow"), std::bind_front(answer, true)},
                    {"consent-deny", Loc::T("stand_in_consent_deny"), std::bind_front(answer, false)}},
    });
}

void AdsStandIn::ShowRewarded(std::string_view unitId, std::string_view placement) {
    _loaded = false;
    const Services::MediationAdInfo info{
        .format = "REWARDED", .placement = std::string(placement), .networkName = Name(), .revenuePrecision = "exact"};
    _dialogs.StartRoutine(Play({.unitId = std::string(unitId), .info = info}));
}

Routine AdsStandIn::CompleteStart() {
    // Waits a frame so that the event comes after Start has returned.
    co_await NextFrame();
    OnStarted.Raise(true);
}

// The id is held by value, since the routine outlives the call that passed the text.
Routine AdsStandIn::Load(std::string unitId) {
    co_await NextFrame();
    // Set before the event, so that a listener asking IsRewardedReady gets true.
    _loaded = true;
    OnLoaded.Raise({.unitId = unitId});
}

Routine AdsStandIn::Play(Services::MediationAd ad) {
    const Element placeholder = _dialogs.Open({
        .icon = "ad",
        .title = Loc::T("stand_in_ad_title"),
        .highlight = std::to_string(AdSeconds),
        .body = Loc::T("stand_in_ad_body"),
        .choices = {{"ad-close", Loc::T("stand_in_ad_close"), [] {}}},
    });
    OnDisplayed.Raise(ad);
    // Closing the dialog destroys the element and ends the loop early, without a reward. Unscaled
    // time keeps the countdown independent of the game's speed; 2.4 seconds left shows as 3.
    for (float left = AdSeconds; placeholder && left > 0; left -= _dialogs.GetTime().UnscaledDelta()) {
        placeholder.Get("stand-in-highlight").SetText(std::to_string(CeilToInt(left)));
        co_await NextFrame();
    }
    if (placeholder) {
        placeholder.Destroy();
        OnRevenuePaid.Raise(ad);
        OnRewardReceived.Raise(ad);
    }
    OnHidden.Raise(ad);
}

} // namespace Kestrava::App
