/*
 * Joins the shop's offers, their rotation and the banner. CheckAvailability collects the SKUs for
 * the current fight, lets the rotation choose, and draws the choice. It runs on shop changes, when
 * a fight has been prepared, and from Tick while there is a single offer.
 */
#include "ui/home/offer_banner/fight_offer_slot_controller.h"

#include "core/loc.h"
#include "meta/shop/offer_catalogs.h"
#include "shell/game_root.h"

namespace Kestrava::UI::Home {
namespace {

/// Moves the starter pack's countdown on, and notices when it has run out.
constexpr float RefreshSeconds = 1;

} // namespace

FightOfferSlotController::FightOfferSlotController(const Element& root, Core::GameRoot& game,
                                                   const OfferBannerView::ShowOffer& showOffer)
    : _game(game), _view(root, game, showOffer) {
    _subscriptions += game.Shop().OnChanged.Subscribe([this] { CheckAvailability(); });
    _subscriptions += game.Machine().OnFightPrepared.Subscribe([this] { CheckAvailability(); });
    // A new language changes the words but not the offers, so the rotation is left alone.
    _subscriptions += Settings::Loc::OnChanged.Subscribe([this] { Draw(); });
    CheckAvailability();
}

void FightOfferSlotController::Tick(float deltaTime) {
    // With no single offer the clock rests, and a shop change or a prepared fight has to start it
    // again.
    if (!_rotation.IsActive())
        return;
    _refreshRemaining -= deltaTime;
    // Advance stands first so that it runs on each tick; after the `||` it would miss the time of
    // the ticks that refresh.
    if (_rotation.Advance(deltaTime) || _refreshRemaining <= 0) {
        _refreshRemaining = RefreshSeconds;
        CheckAvailability();
    }
}

void FightOfferSlotController::CheckAvailability() {
    OfferRotation::Offers offers;
    Shop::FightOfferCatalog::FillSingleSkus(_game.Shop(), _game.CurrentFightNumber(), offers.singles);
    Shop::FightOfferCatalog::FillIconSkus(_game.Shop(), _game.CurrentFightNumber(), offers.icons);
    _rotation.SetOffers(std::move(offers));
    Draw();
}

void FightOfferSlotController::Draw() const {
    // Asked first, because the rotation has no current SKU while the icons show.
    if (_rotation.IsShowingIcons())
        _view.ShowIcons(_rotation.IconSkus());
    else if (const Shop::ShopItem* product = Shop::ShopCatalog::FindProduct(_rotation.CurrentSku()))
        _view.ShowSingle(*product);
    else
        _view.Hide();
}

} // namespace Kestrava::UI::Home
