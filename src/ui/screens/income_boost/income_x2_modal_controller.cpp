/*
 * Drives the window that offers a timed income boost for an ad and leads on to the permanent one.
 * What it shows is derived anew from the ads and shop services at each opening and, while it is
 * open, at each change of ads, shop or language. Owning a permanent tier takes precedence over a
 * running boost in the text, and such a change closes the open window.
 */
#include "ui/screens/income_boost/income_x2_modal_controller.h"

#include "core/economy_formulas.h"
#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/kit/audio/ui_sounds.h"

namespace Kestrava::UI::IncomeX2 {
namespace {

namespace GameConfig = Core::GameConfig;
namespace Loc = Settings::Loc;
using Core::Placement;

constexpr std::string_view PermanentSku = GameConfig::FightOfferSlot::IncomeX2Sku;

} // namespace

IncomeX2ModalController::IncomeX2ModalController(const Element& parent, Core::GameRoot& root,
                                                 Element::Action showPermanentOffer)
    : _root(root), _showPermanentOffer(std::move(showPermanentOffer)),
      _modal(parent, "IncomeX2Modal", "incomex2",
             "IncomeX2ModalController: документ IncomeX2Modal не найден, окно «Доход x2» не будет построено.") {
    if (!_modal)
        return;
    _modal.MakeDismissible();
    _modal.Button("cta", [this] { OnCtaClicked(); });
    _modal.Button("permanent-buy", [this] { ShowPermanentIncomeX2Offer(); });
    for (const Event<>* event : {&root.Ads().OnStateChanged, &root.Shop().OnChanged, &Loc::OnChanged})
        _subscriptions += event->Subscribe([this] { RefreshIfOpen(); });
}

void IncomeX2ModalController::Show() {
    if (!_modal)
        return;
    // RefreshIfOpen skips changes that come while the window is closed, so the texts must catch up
    // before it shows.
    Refresh();
    _modal.Show();
}

void IncomeX2ModalController::RefreshIfOpen() {
    if (!_modal.IsOpen())
        return;
    if (_root.Shop().PermIncomeTier() > 0)
        Hide();
    else
        Refresh();
}

bool IncomeX2ModalController::IsBlocked() const {
    return _root.Shop().PermIncomeTier() > 0 || _root.Ads().IncomeX2Active();
}

bool IncomeX2ModalController::IsWatchable() const {
    return !IsBlocked() && _root.Ads().CanShow(Placement::IncomeX2);
}

bool IncomeX2ModalController::IsPermanentOnSale() const {
    // A product that the shop cannot find counts as not on sale.
    const auto* item = _root.Shop().FindProduct(PermanentSku);
    return item && _root.Shop().IsVisible(*item);
}

void IncomeX2ModalController::Refresh() {
    _modal.Get("title").SetText(Loc::T("income_x2_modal_title"));
    _modal.Get("nai-fights").SetText(Loc::T("income_x2_fights_label"));
    _modal.Get("nai-income").SetText(Loc::T("income_x2_income_label"));
    _modal.Get("body").SetText(BodyText());
    RefreshWatchButton();
    RefreshPermanentOffer();
}

std::string IncomeX2ModalController::BodyText() const {
    Services::AdsGate& ads = _root.Ads();
    // Asked first, so that an owned permanent tier is what the text reports even if a timed boost
    // is running as well.
    if (_root.Shop().PermIncomeTier() > 0)
        return Loc::T("income_x2_modal_owned");
    if (ads.IncomeX2Active())
        return Loc::F("income_x2_modal_active", Core::EconomyFormulas::FormatTimer(ads.IncomeX2RemainingSec()));
    return Loc::F("income_x2_modal_body", GameConfig::AdIncomeX2Minutes, ads.IncomeX2UsedToday(),
                  GameConfig::AdIncomeX2DailyCap);
}

void IncomeX2ModalController::RefreshWatchButton() {
    // Three looks result: green while income is boosted, dark when the ad can be shown, dark and
    // off when it cannot.
    const bool isBlocked = IsBlocked();
    const bool isFree = _root.Shop().NoAdsPlus();
    const std::string_view invitation = isFree ? "free_price" : "income_x2_modal_watch";
    _modal.Get("cta-label").SetText(Loc::T(isBlocked ? "income_x2_modal_active_label" : invitation));
    // The icon goes only with the invitation to watch; the free and the blocked wording do without
    // it.
    _modal.Get("cta-icon").SetDisplayed(!isBlocked && !isFree);
    _modal.Get("cta")
        .SetClass("grn", isBlocked)
        .SetClass("dark", !isBlocked)
        .SetClass("off", !isBlocked && !IsWatchable());
}

void IncomeX2ModalController::RefreshPermanentOffer() {
    _modal.Get("permanent-offer").SetDisplayed(IsPermanentOnSale());
    _modal.Get("permanent-title").SetText(Loc::T(PermanentSku));
    _modal.Get("permanent-note").SetText(Loc::T("income_x2_permanent_note"));
    _modal.Get("permanent-action").SetText(Loc::T("income_x2_offer_get"));
}

void IncomeX2ModalController::OnCtaClicked() {
    // Checked again at the click, because a blocked button is not marked off and the services
    // decide, not the look.
    if (!IsWatchable())
        return;
    // The callback captures nothing, so it does not depend on this window, which is hidden without
    // waiting for it.
    _root.Ads().Request(Placement::IncomeX2, [] { MetaUI::UiSounds::Play(MetaUI::UiSfx::Buy); });
    Hide();
}

void IncomeX2ModalController::ShowPermanentIncomeX2Offer() {
    // This window is not hidden here; if a permanent tier is bought from the offer, the shop's
    // change event lets RefreshIfOpen close it.
    if (_showPermanentOffer && IsPermanentOnSale())
        _showPermanentOffer();
}

} // namespace Kestrava::UI::IncomeX2
