/*
 * Chains the launch modals through their close events. Each step replaces the one awaited
 * subscription with that of the next modal, then asks this modal to show. The offers share a
 * subscription, and each close moves on to the next SKU that the modal accepts. Once the list is
 * used up, the subscription is dropped and the sequence ends.
 */
#include "ui/home/popups/session_start_modal_queue.h"

#include "meta/shop/offer_catalogs.h"
#include "shell/game_root.h"
#include "ui/screens/daily_reward/daily_reward_modal_controller.h"
#include "ui/screens/offer/offer_modal_controller.h"
#include "ui/screens/offline_return/offline_return_modal_controller.h"

namespace Kestrava::UI::Home {

using namespace Kestrava::Shop;

void SessionStartModalQueue::Start() {
    _awaitedClose = _offline.OnClosed.Subscribe([this] { ShowDailyReward(); });
    _offline.ShowIfNeeded();
}

void SessionStartModalQueue::ShowDailyReward() {
    _awaitedClose = _dailyReward.OnClosed.Subscribe([this] { BeginOffers(); });
    _dailyReward.ShowIfAvailable();
}

void SessionStartModalQueue::BeginOffers() {
    SessionStartOfferCatalog::FillSkus(_game.Shop(), _game.SessionNumber(), _offerSkus);
    _nextOfferIndex = 0;
    _awaitedClose = _offer.OnClosed.Subscribe([this] { ShowNextOffer(); });
    ShowNextOffer();
}

void SessionStartModalQueue::ShowNextOffer() {
    const auto context = OfferAnalyticsContext::Automatic(OfferPlacements::SessionStart);
    while (_nextOfferIndex < _offerSkus.size()) {
        // The index moves on before the modal is asked, so a refused SKU is skipped and a closed
        // one isn't shown again.
        if (_offer.TryShow(_offerSkus[_nextOfferIndex++], context))
            return;
    }
    _awaitedClose.Disconnect();
}

} // namespace Kestrava::UI::Home
