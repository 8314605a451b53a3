/*
 * Replaces the clock, store, ads and analytics with versions that a test steers through public
 * fields, set before a call and read after it. Nothing here waits: a purchase or an ad runs its
 * callback inside the call itself, so its effects are visible as soon as the call returns. Time
 * stands still until a test changes `now`.
 */
#pragma once

#include "core/game_clock.h"
#include "meta/ads/ads_service.h"
#include "meta/analytics/analytics.h"
#include "meta/analytics/analytics_json.h"
#include "meta/shop/store_adapter.h"
#include <algorithm>
#include <string>
#include <vector>

namespace Kestrava::Testing {

struct ManualClock final : Core::IGameClock {
    static constexpr std::int64_t Day = 86400;
    std::int64_t now = 20'000 * Day;
    std::int64_t zoneSeconds = 0; ///< The player's time zone, east of UTC.

    std::int64_t UtcNowSeconds() const override { return now; }
    // The zone is added before dividing, so the day turns at local midnight: at 23:00 UTC with a
    // zone of 3600 the result is already the next day. The sum must not be negative, because
    // integer division rounds towards zero.
    int LocalDayNumber() const override { return static_cast<int>((now + zoneSeconds) / Day); }
    // Exactly at local midnight this gives the full 86400, not 0.
    double SecondsToLocalMidnight() const override { return static_cast<double>(Day - (now + zoneSeconds) % Day); }
};

/// Keeps each purchase until it is acknowledged, as a real store does.
struct ScriptedStore final : Shop::MockStoreAdapter {
    bool pays = true;
    int charges = 0;
    std::vector<std::string> unacknowledged;

    void Purchase(std::string_view sku, std::function<void(bool)> onFinished) override {
        charges += pays ? 1 : 0;
        if (pays)
            unacknowledged.emplace_back(sku);
        // Called after the purchase is recorded, so a callback that reads or acknowledges the list
        // finds its SKU there.
        onFinished(pays);
    }
    std::vector<std::string> Unacknowledged() const override { return unacknowledged; }
    bool Acknowledge(std::string_view sku) override {
        // Removes one entry per call: two purchases of the same SKU need two acknowledgements. An
        // unknown SKU changes nothing and still returns true.
        if (const auto oldest = std::ranges::find(unacknowledged, sku); oldest != unacknowledged.end())
            unacknowledged.erase(oldest);
        return true;
    }
};

struct ScriptedAds final : Services::IAdsService {
    bool ready = true;
    bool watchedToTheEnd = true;

    bool CanManagePrivacy() const override { return false; }
    bool IsShowingAd() const override { return false; }
    bool IsReady(Core::Placement) const override { return ready; }
    // Does not look at `ready`; a caller that skips IsReady still gets its result.
    void Show(Core::Placement, std::function<void(bool)> onFinished) override { onFinished(watchedToTheEnd); }
    void ShowPrivacySettings(std::function<void(bool)> onFinished) override { onFinished(false); }
};

/// Keeps each event as its name followed by its parameters in JSON.
struct RecordedAnalytics final : Services::IAnalytics {
    std::vector<std::string> lines;

    void Track(std::string_view name, const Services::AnalyticsParameters& parameters = {}) override {
        lines.push_back(std::string(name) + Services::AnalyticsJson::SerializePayload(parameters));
    }
    void Flush() override {}
};

} // namespace Kestrava::Testing
