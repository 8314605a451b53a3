/*
 * Hands each event to the local sink, then queues it as JSON for the remote SDK. While the SDK is
 * off the queue only grows; activation drains it in order, and from then on each tracked event is
 * sent at once, behind any still waiting.
 */
#include "meta/analytics/remote_analytics.h"

#include "meta/analytics/analytics_json.h"
#include "meta/analytics/analytics_session.h"
#include "meta/analytics/sdk/remote_analytics_sdk.h"
#include "meta/log_failure.h"

namespace Kestrava::Services {

RemoteAnalytics::RemoteAnalytics(const AnalyticsSession& session, IAnalytics& localAnalytics, IRemoteAnalyticsSdk& sdk,
                                 RemoteAnalyticsActivator activator)
    : _session(session), _localAnalytics(localAnalytics), _sdk(sdk), _activator(std::move(activator)) {}

void RemoteAnalytics::Activate() {
    if (_activated) {
        return;
    }
    RunOrWarn("[Analytics] Activation failed", [this] {
        // `_activated` stays false when there is no key or the SDK throws, so a later call can try
        // again.
        _activated = _activator.Activate(_sdk);
        SendPending();
    });
}

void RemoteAnalytics::Track(std::string_view name, const AnalyticsParameters& parameters) {
    // Runs before the name check, so the local sink also sees events with an empty name, which are
    // never queued.
    _localAnalytics.Track(name, parameters);
    if (name.empty()) {
        return;
    }
    RunOrWarn("[Analytics] Event report failed", [&] {
        // The payload is built now, so a queued event keeps the session data of the moment it was
        // tracked, not of the moment it is sent.
        _pendingEvents.push_back(
            {std::string(name), AnalyticsJson::SerializePayload(_session.CreatePayload(parameters))});
        SendPending();
    });
}

void RemoteAnalytics::Flush() {
    if (_activated) {
        RunOrWarn("[Analytics] Event buffer send failed", [this] { _sdk.SendEventsBuffer(); });
    }
}

void RemoteAnalytics::SendPending() {
    // An event leaves the queue only once the SDK has taken it, so a failure loses nothing.
    while (_activated && !_pendingEvents.empty()) {
        // If this throws, the loop ends with the event still in front, and the next `Track` starts
        // again from it.
        _sdk.ReportEvent(_pendingEvents.front().name, _pendingEvents.front().payload);
        _pendingEvents.pop_front();
    }
}

} // namespace Kestrava::Services
