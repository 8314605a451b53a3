/*
 * Sends an offer that the shop triggers down one of two paths. If its context isn't automatic, it
 * goes straight to the modal, with no check of its worth here. An automatic one is handed to the
 * queue, which comes back through TryShowAvailableOffer. That step asks the shop about the SKU
 * first, and then the modal, which can still refuse.
 */
#include "ui/home/popups/offer_router.h"

#include "meta/shop/offer_catalogs.h"
#include "shell/game_root.h"
#include "ui/home/popups/popup_layout.h"
#include "ui/screens/offer/offer_modal_controller.h"

namespace Kestrava::UI::Home {
namespace {

using namespace Kestrava::Shop;

bool IsWorthPromoting(const ShopService& shop, std::string_view sku, int sessionNumber) {
    const bool fighterComesFirst = !SessionStartOfferCatalog::PriorityFighterSku(shop, sessionNumber).empty();
    // A starter pack gives way as long as this session has a priority fighter to offer, even if
    // the shop would show the pack.
    if (ShopService::IsStarterPack(sku) && fighterComesFirst)
        return false;
    const ShopItem* product = ShopService::FindProduct(sku);
    if (!product || !shop.IsVisible(*product))
        return false;
    return !ShopService::IsFighterPack(sku) || shop.FighterPackPromotionAvailable(sku);
}

} // namespace

// The modal appears a few frames after it is asked to. It counts as open meanwhile, or the next offer would replace
// that one unseen.
OfferRouter::OfferRouter(Core::GameRoot& game, Offers::OfferModalController& modal, const PopupLayout& popups)
    : _game(game), _modal(modal),
      _automaticOffers([&modal, &popups] { return modal.IsOpen() || popups.HasVisiblePopup(); },
                       std::bind_front(&OfferRouter::TryShowAvailableOffer, this)),
      _triggers(game.Shop().OnOfferTriggered.Subscribe(std::bind_front(&OfferRouter::ShowOffer, this))) {}

void OfferRouter::ShowOffer(const std::string& sku, const Context& context) {
    if (context.IsAutomatic())
        _automaticOffers.ShowOrEnqueue(sku, context);
    else
        _modal.Show(sku, context);
}

bool OfferRouter::TryShowAvailableOffer(const std::string& sku, const Context& context) {
    // The shop is asked when the offer is about to be shown, not when it was triggered, since the
    // answer can change while it waits.
    return IsWorthPromoting(_game.Shop(), sku, _game.SessionNumber()) && _modal.TryShow(sku, context);
}

} // namespace Kestrava::UI::Home
