#pragma once

#include "app/stand_ins/stand_in_dialogs.h"
#include "meta/ads/mediation_sdk.h"

namespace Kestrava::App {

/// In place of an ad network: a placeholder with a short countdown, which rewards only when it is watched to the end.
class AdsStandIn final : public Services::IMediationSdk {
public:
    static constexpr int AdSeconds = 3;

    explicit AdsStandIn(StandInDialogs& dialogs) : _dialogs(dialogs) {}

    std::string Name() const override { return "local"; }
    std::string CountryCode() const override { return {}; }
    void DeliverCallbacksOnMainThread() override {}
    void Start() override { _dialogs.StartRoutine(CompleteStart()); }

    // The form is there for the privacy settings. It is never pressed on the player: nothing leaves the machine.
    bool IsInConsentRegion() const override { return true; }
    std::optional<bool> ConsentAnswer() const override { return _consent; }
    bool HasConsentForm() const override { return true; }
    void ShowConsentForm(std::function<void(bool)> onClosed) override;

    void LoadRewarded(std::string_view unitId) override { _dialogs.StartRoutine(Load(std::string(unitId))); }
    bool IsRewardedReady(std::string_view) const override { return _loaded; }
    void ShowRewarded(std::string_view unitId, std::string_view placement) override;

private:
    Engine::Routine CompleteStart();
    Engine::Routine Load(std::string unitId);
    Engine::Routine Play(Services::MediationAd ad);

    StandInDialogs& _dialogs;
    bool _consent = true;
    bool _loaded = false;
};

} // namespace Kestrava::App
