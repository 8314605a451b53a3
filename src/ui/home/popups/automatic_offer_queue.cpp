/*
 * Shows an offer at once if no popup is open and none is waiting; otherwise the offer waits in
 * line for Tick.
 */
#include "ui/home/popups/automatic_offer_queue.h"

#include "base/text.h"

#include <algorithm>

namespace Kestrava::UI::Home {

bool AutomaticOfferQueue::ShowOrEnqueue(const std::string& sku, const Shop::OfferAnalyticsContext& context) {
    if (IsBlank(sku))
        return false;
    if (_entries.empty() && !_isPopupOpen())
        return _tryShow(sku, context);
    // A repeated SKU keeps its place and its first context, and still counts as accepted.
    if (std::ranges::find(_entries, sku, &Entry::sku) == _entries.end())
        _entries.push_back({sku, context});
    return true;
}

void AutomaticOfferQueue::Tick() {
    if (_entries.empty() || _isPopupOpen())
        return;
    // An offer that can't be shown is dropped, and the next one gets its chance in the same tick.
    while (!_entries.empty()) {
        const Entry next = std::move(_entries.front());
        _entries.pop_front();
        if (_tryShow(next.sku, next.context))
            return;
    }
}

} // namespace Kestrava::UI::Home
