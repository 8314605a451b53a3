/*
 * Runs a dismissible modal with the offers for a longer offline cap. Changes of cash, gems, shop
 * or language all lead to one check, which redraws an open modal while an offer remains and hides
 * it otherwise. A paid upgrade goes through the same check before the outside callback hears of
 * it.
 */
#include "ui/screens/offline_cap/offline_cap_upgrade_modal_controller.h"

#include "shell/game_root.h"
#include "ui/kit/texts/ui_texts.h"

namespace Kestrava::UI::OfflineCap {

namespace Loc = Settings::Loc;

OfflineCapUpgradeModalController::OfflineCapUpgradeModalController(const Element& parent, Core::GameRoot& root,
                                                                   Element::Action showNoAdsOffer,
                                                                   Element::Action onCapUpgraded)
    : _onCapUpgraded(std::move(onCapUpgraded)),
      _modal(parent, "OfflineCapUpgradeModal", "offline-cap",
             "OfflineCapUpgradeModalController: документ OfflineCapUpgradeModal не найден в ресурсах."),
      _offers(_modal, root, std::move(showNoAdsOffer), [this] { HandleCapUpgraded(); }) {
    // Without its document the modal is neither wired nor subscribed, and `Show` gives up by the
    // same test.
    if (!_modal)
        return;
    _modal.MakeDismissible();
    for (const Event<>* event :
         {&root.State().OnCashChanged, &root.State().OnGemsChanged, &root.Shop().OnChanged, &Loc::OnChanged})
        _subscriptions += event->Subscribe([this] { RefreshIfOpen(); });
}

void OfflineCapUpgradeModalController::Show() {
    if (!_modal || !HasAvailableUpgrade())
        return;
    Refresh();
    _modal.Show();
}

void OfflineCapUpgradeModalController::Refresh() {
    _modal.Get("title").SetText(Loc::T("offline_cap_upgrade_popup_title"));
    _modal.Get("rate").SetText(MetaUI::UiTexts::OfflineIncomeRate());
    _offers.Refresh();
}

void OfflineCapUpgradeModalController::RefreshIfOpen() {
    if (!_modal.IsOpen())
        return;
    if (HasAvailableUpgrade())
        Refresh();
    else
        _modal.Hide();
}

void OfflineCapUpgradeModalController::HandleCapUpgraded() {
    // The check runs first, so the callback finds the modal already redrawn, or hidden if that was
    // the last offer.
    RefreshIfOpen();
    if (_onCapUpgraded)
        _onCapUpgraded();
}

} // namespace Kestrava::UI::OfflineCap
