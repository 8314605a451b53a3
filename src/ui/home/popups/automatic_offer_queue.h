#pragma once

#include "meta/shop/offer_analytics_context.h"

#include <deque>
#include <functional>

namespace Kestrava::UI::Home {

/// Holds back the offers that the game opens by itself while a popup is open, and then shows them one at a time.
class AutomaticOfferQueue {
public:
    /// Answers whether the offer is shown.
    using TryShow = std::function<bool(const std::string& sku, const Kestrava::Shop::OfferAnalyticsContext&)>;

    AutomaticOfferQueue(std::function<bool()> isPopupOpen, TryShow tryShow)
        : _isPopupOpen(std::move(isPopupOpen)), _tryShow(std::move(tryShow)) {}

    /// False when the offer is neither shown nor waiting. A SKU waits only once, with its first context.
    bool ShowOrEnqueue(const std::string& sku, const Kestrava::Shop::OfferAnalyticsContext& context);
    /// Offers that can't be shown when their turn comes are dropped.
    void Tick();

private:
    struct Entry {
        std::string sku;
        Kestrava::Shop::OfferAnalyticsContext context;
    };

    std::function<bool()> _isPopupOpen;
    TryShow _tryShow;
    std::deque<Entry> _entries;
};

} // namespace Kestrava::UI::Home
