#pragma once

#include "meta/ads/mediation_ads_service.h"
#include "meta/analytics/analytics_session.h"
#include "meta/analytics/attribution_service.h"
#include "meta/analytics/file_analytics.h"
#include "meta/analytics/level_analytics.h"
#include "meta/analytics/remote_analytics.h"
#include "meta/analytics/social_events_service.h"

namespace Kestrava::Core {

class GameRoot;
struct GameEnvironment;

/// The adapters between the game and the SDKs for ads, analytics, attribution and social events.
class OutsideServices {
public:
    /// The root must have loaded its document; its other services are not asked before an event is tracked.
    OutsideServices(GameRoot& root, const GameEnvironment& environment);

    /// Starts the ads SDK, which settles the player's consent; the others follow once it has answered.
    void Start();
    void Dispose();

    Services::MediationAdsService ads;
    Services::AnalyticsSession session;
    Services::FileAnalytics localAnalytics;
    Services::RemoteAnalytics analytics;
    Services::LevelAnalytics levels;
    Services::AttributionService attribution;
    Services::SocialEventsService social;
};

} // namespace Kestrava::Core
