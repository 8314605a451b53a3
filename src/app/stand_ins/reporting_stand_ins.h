/*
 * Puts three reporting interfaces in front of one kind of journal, each under its own service
 * name, which tells their lines apart. Configuration, consent and buffering calls do nothing,
 * because a report is handed to the journal at once. The journal is held by reference and must
 * outlive these objects.
 */
#pragma once

#include "app/stand_ins/event_journal.h"
#include "meta/analytics/sdk/attribution_sdk.h"
#include "meta/analytics/sdk/remote_analytics_sdk.h"
#include "meta/analytics/sdk/social_sdk.h"

// In place of the three SDKs that report to a server, these write to the local journal. They never write a key.
namespace Kestrava::App {

class AnalyticsStandIn final : public Services::IRemoteAnalyticsSdk {
public:
    explicit AnalyticsStandIn(EventJournal& journal) : _journal(journal) {}

    void Activate(const Services::RemoteAnalyticsConfig&) override {}
    void ReportEvent(std::string_view name, std::string_view json) override {
        // The text goes into the line as it is, so the caller must pass a complete JSON object.
        _journal.Record("analytics", name, json);
    }
    void SendEventsBuffer() override {}

private:
    EventJournal& _journal;
};

class AttributionStandIn final : public Services::IAttributionSdk {
public:
    explicit AttributionStandIn(EventJournal& journal) : _journal(journal) {}

    void SetDebugLogging(bool) override {}
    void Initialize(std::string_view, std::string_view) override {}
    void CollectConsentString(bool) override {}
    void StartObservingPurchases(const Services::PurchaseObservation&) override {}
    void StopObservingPurchases() override {}
    // Recorded without data, so the line carries the default empty object.
    void Start() override { _journal.Record("attribution", "start"); }
    void LogAdRevenue(const Services::AttributedAdRevenue& revenue) override;

private:
    EventJournal& _journal;
};

class SocialStandIn final : public Services::ISocialSdk {
public:
    explicit SocialStandIn(EventJournal& journal) : _journal(journal) {}

    bool IsConfigured() const override { return true; }
    // Answers before Initialize returns, so the caller must be ready for the callback during the
    // call.
    void Initialize(std::function<void(bool)> onCompleted) override { onCompleted(true); }
    void SetAutomaticEventLogging(bool) override {}
    void SetAdvertiserIdCollection(bool) override {}
    void ReportAppActivation() override { _journal.Record("social", "app_activation"); }
    void LogPurchase(const Services::SocialPurchase& purchase) override;

private:
    EventJournal& _journal;
};

} // namespace Kestrava::App
