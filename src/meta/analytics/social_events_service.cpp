/*
 * Drives the social SDK through a small state machine. `Initialize` leaves the first state once
 * only, and the SDK's callback then moves the service to ready or disabled. Purchases and resumes
 * are passed on only while it is ready; in other states they are dropped, not queued.
 */
#include "meta/analytics/social_events_service.h"

#include "base/text.h"
#include "meta/analytics/sdk/social_sdk.h"
#include "meta/log_failure.h"

namespace Kestrava::Services {

namespace {

std::string Tagged(std::string_view text) {
    return fmt::format("{} {}", SocialEventsService::LogTag, text);
}

} // namespace

void SocialEventsService::Initialize() {
    if (_state != LifecycleState::NotInitialized) {
        return;
    }
    if (!_sdk.IsConfigured()) {
        Disable("Set the app id and the client token before a device build.");
        return;
    }
    // Set before the SDK is called, because the callback may run inside that call; set afterwards,
    // it would overwrite the ready state.
    _state = LifecycleState::Initializing;
    const auto onCompleted = _lifetime.Guard([this](bool initialized) { CompleteInitialization(initialized); });
    if (!RunOrWarn(Tagged("Initialization failed"), [&] { _sdk.Initialize(onCompleted); })) {
        // There is no retry: `Initialize` acts only in the first state, which is now left.
        _state = LifecycleState::Disabled;
    }
}

void SocialEventsService::OnPauseChanged(bool paused) {
    // Only a resume counts. The first activation is reported by `CompleteInitialization`, so a
    // resume during start-up adds none.
    if (!paused && _state == LifecycleState::Ready) {
        _sdk.ReportAppActivation();
    }
}

void SocialEventsService::LogPurchase(Decimal amount, std::string_view currency, std::string_view sku) {
    if (_state != LifecycleState::Ready) {
        return;
    }
    // A price of zero or less, or a blank currency, is logged and dropped rather than sent as a
    // purchase without value.
    if (!amount.IsPositive() || IsBlank(currency)) {
        Log::Warning("{} Purchase price is unavailable for {}.", LogTag, sku);
        return;
    }
    RunOrWarn(Tagged("Purchase logging failed"), [&] {
        _sdk.LogPurchase({amount, std::string(currency), std::string(sku), "product"});
    });
}

void SocialEventsService::CompleteInitialization(bool initialized) {
    // The SDK may answer after `Dispose`; without this check a late success would make the service
    // ready again.
    if (_state == LifecycleState::Disposed) {
        return;
    }
    if (!initialized) {
        Disable("SDK did not initialize.");
        return;
    }
    _state = LifecycleState::Ready;
    _sdk.SetAutomaticEventLogging(true);
    _sdk.SetAdvertiserIdCollection(true);
    _sdk.ReportAppActivation();
}

void SocialEventsService::Disable(std::string_view reason) {
    _state = LifecycleState::Disabled;
    Log::Warning(Tagged(reason));
}

} // namespace Kestrava::Services
