/*
 * Switches one modal document between its layouts and fills the one in use. Fill drops the old
 * fighter card, sets which blocks are displayed, and builds either a new fighter card or the
 * ordinary content. From then on the presence of `_fighterView` decides which price and purchase
 * elements the setters change, so they must be called after Fill.
 */
#include "ui/screens/offer/offer_modal_view.h"

#include "base/text.h"
#include "platform/ui/panel.h"
#include "ui/screens/offer/offer_cover.h"
#include "ui/screens/offer/offer_rewards_view.h"

#include <algorithm>

namespace Kestrava::UI::Offers {
namespace {

using Kestrava::Shop::ProductKind;

/// Kept free on each side of a fighter's card, in screen pixels.
constexpr float EdgePaddingPixels = 20;

std::string_view BannerTone(const Kestrava::Shop::ShopItem& product) {
    if (product.kind == ProductKind::NoAdsPlus)
        return "banner--pink";
    return product.sku == "perm_income_x3" ? "banner--purple" : "";
}

} // namespace

// Members are built in the order of their declaration, and this list needs it: `_onPurchase` is in
// place before the button takes it, and `_card` before its host and parent are asked for. The
// geometry listener holds `this`, so the view must stay where it was built.
OfferModalView::OfferModalView(const ModalFrame& frame, Element::Action onPurchase)
    : _onPurchase(std::move(onPurchase)), _overlay(frame.Get("overlay")), _card(frame.Get("card")),
      _purchase(frame.Button("purchase", _onPurchase)), _price(frame.Get("price")),
      _expiration(frame.Get("expiration")), _fighterHost(_card.Get("fighter-offer-host")),
      _viewportResized(_card.Parent().ListenToGeometry([this](const Box&) { FitFighterCard(); })) {}

void OfferModalView::Fill(Core::GameRoot& root, const OfferViewData& data) {
    const bool isFighterPack = data.product.kind == ProductKind::FighterPack;
    // A close that a new offer interrupts may not have removed its card yet.
    RemoveFighterCard();
    ConfigureLayout(data.product.kind == ProductKind::StarterPack, isFighterPack);
    if (isFighterPack)
        AddFighterCard(root, data);
    else
        FillOrdinary(root, data);
}

void OfferModalView::ConfigureLayout(bool isStarterPack, bool isFighterPack) const {
    // The scale goes back to 1, because a shrunken fighter card would leave the next layout small.
    _card.SetClass("offer-modal--starter", isStarterPack).SetClass("offer-modal--fighter", isFighterPack).SetScale(1);
    _card.Get("offer-art-container").SetClass("offer-art-container--starter", isStarterPack);
    _card.Get("offer-header").SetDisplayed(!isStarterPack && !isFighterPack);
    _card.Get("offer-starter-title").SetDisplayed(isStarterPack);
    _card.Get("offer-scroll").SetDisplayed(!isFighterPack);
    _purchase.SetDisplayed(!isFighterPack);
    _fighterHost.SetDisplayed(isFighterPack);
}

void OfferModalView::FillOrdinary(Core::GameRoot& root, const OfferViewData& data) const {
    // Both tones are removed first, since the header may still have the last offer's.
    _card.Get("offer-header").RemoveClass("banner--pink banner--purple").AddClass(BannerTone(data.product));
    _card.Get("offer-title").SetText(data.title);
    _card.Get("offer-starter-title").SetText(data.title);
    _card.Get("offer-description").SetText(data.description).SetDisplayed(!IsBlank(data.description));
    PaintCover(root, data, _card.Get("offer-art"));
    MetaUI::OfferRewardsView::Populate(root, data, _card.Get("offer-card-details"), _card.Get("offer-items"));
}

void OfferModalView::AddFighterCard(Core::GameRoot& root, const OfferViewData& data) {
    _fighterView = FighterOfferView::Create(root, data, FighterOfferLayout::Popup);
    _fighterView->purchase.SetName("fighter-offer-purchase").OnClick(_onPurchase);
    _fighterHost.Add(_fighterView->root);
}

void OfferModalView::RemoveFighterCard() {
    _fighterHost.Clear();
    _fighterView.reset();
}

void OfferModalView::FitFighterCard() const {
    const Element viewport = _card.Parent();
    // There is nothing to fit without a fighter card or before layout has given both elements a
    // height. The negated form also catches NaN.
    if (!_fighterView || !(viewport.Height() > 0) || !(_card.Height() > 0))
        return;
    // Screen pixels become panel units: at a panel scale of 2, 2 * 20 / 2 keeps 20 units free in
    // all, 10 on each side.
    const float padding = 2 * EdgePaddingPixels / _overlay.GetPanel()->Scale();
    const float fit = std::min((viewport.Width() - padding) / _card.Width(), //
                               (viewport.Height() - padding) / _card.Height());
    // With that padding, a viewport of 400 by 800 and a card of 500 by 700 give min(0.76, 1.11),
    // so 0.76. The upper bound keeps a small card at its own size, and the lower one prevents a
    // negative scale when the padding exceeds the viewport.
    _card.SetScale(std::clamp(fit, 0.0f, 1.0f));
}

void OfferModalView::SetPrice(std::string_view price) const {
    (_fighterView ? _fighterView->price : _price).SetText(price);
}

void OfferModalView::SetPurchasePending(bool isPending) const {
    (_fighterView ? _fighterView->purchase : _purchase).SetClass("off", isPending);
}

void OfferModalView::SetExpiration(std::optional<std::int64_t> remainingSeconds) const {
    _expiration.SetDisplayed(remainingSeconds.has_value());
    if (remainingSeconds)
        _expiration.SetText(ExpirationText(*remainingSeconds));
}

} // namespace Kestrava::UI::Offers
