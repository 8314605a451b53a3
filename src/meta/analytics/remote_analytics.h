#pragma once

#include "meta/analytics/analytics.h"
#include "meta/analytics/remote_analytics_activator.h"
#include <deque>
#include <string>

namespace Kestrava::Services {

class AnalyticsSession;

/// The game's analytics sink. Events wait, in order, until the SDK is active; its failures are logged, never thrown.
class RemoteAnalytics final : public IAnalytics {
public:
    RemoteAnalytics(const AnalyticsSession& session, IAnalytics& localAnalytics, IRemoteAnalyticsSdk& sdk,
                    RemoteAnalyticsActivator activator);

    void Activate();
    void Track(std::string_view name, const AnalyticsParameters& parameters = {}) override;
    void Flush() override;

private:
    struct PendingEvent {
        std::string name;
        std::string payload;
    };

    void SendPending();

    const AnalyticsSession& _session;
    IAnalytics& _localAnalytics;
    IRemoteAnalyticsSdk& _sdk;
    RemoteAnalyticsActivator _activator;
    std::deque<PendingEvent> _pendingEvents;
    bool _activated = false;
};

} // namespace Kestrava::Services
