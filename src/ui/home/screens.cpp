/*
 * Builds the controllers of the home screen and ties them together with callbacks. The tabs get
 * their own containers, while the modals get the root. Afterwards ShowTab passes on which tab is
 * visible, and OpenOffer takes the player's own requests to the offer modal.
 */
#include "ui/home/screens.h"

#include "shell/game_root.h"
#include "ui/home/popups/popup_layout.h"

namespace Kestrava::UI::Home {
namespace {

namespace Placements = Kestrava::Shop::OfferPlacements;
using Core::GameConfig::FightOfferSlot::IncomeX2Sku;
using Core::GameConfig::FightOfferSlot::NoAdsSku;

Element ContainerOf(const Element& root, Tab tab) {
    return root.Get(DefOf(tab).container);
}

// Takes screens that need to hear of both changes. The other tabs are only told when they are
// shown.
void SetShown(auto& screen, bool isShown) {
    if (isShown)
        screen.OnShown();
    else
        screen.OnHidden();
}

/// Answers the root, now with the popups that the tabs brought along on top of it.
const Element& WithTabPopupsLifted(const Element& root) {
    MovePopupToRoot(root, "scouting-department-overlay");
    MovePopupToRoot(root, "scouting-reveal-overlay");
    MovePopupToRoot(root, "corner-sheet-overlay");
    MovePopupToRoot(root, "corner-modal-overlay");
    return root;
}

} // namespace

// Members are built in the order in which the struct declares them, and the links rely on it. The
// daily reward binds the address of `scouting`, which comes before it. The offer links are made
// before `offer` exists, which works because they only capture `this` and reach `offer` when they
// run. The tab popups are lifted while `offer` is being initialised, after the tabs that bring
// them have been built.
Screens::Screens(const Element& root, Core::GameRoot& game, const Engine::Handle<ResourceGainAnimation>& gain,
                 const Element::Action& onCapUpgraded)
    : settings(root, game), incomeX2(root, game, OfferLink(IncomeX2Sku, Placements::IncomeX2Popup)),
      tasks(root, game, gain), careerMap(root, game),
      offlineReturn(root, game, gain, OfferLink(NoAdsSku, Placements::OfflineReturnPopup), onCapUpgraded),
      offlineCap(root, game, OfferLink(NoAdsSku, Placements::OfflineReturnPopup), onCapUpgraded),
      scouting(ContainerOf(root, Tab::Scouting), game, gain),
      dailyReward(root, game, gain, std::bind_front(&Scouting::ScoutingScreenController::ShowCardReveal, &scouting)),
      corner(ContainerOf(root, Tab::Corner), game), tournaments(ContainerOf(root, Tab::Tournaments)),
      pvp(ContainerOf(root, Tab::Pvp), game), shop(ContainerOf(root, Tab::Shop), game, gain),
      offer(WithTabPopupsLifted(root), game, gain),
      _returnFromBackground(game.OnOfflineIncomeAvailable.Subscribe([this] { offlineReturn.ShowIfNeeded(); })) {
    shop.OnDailyBannerClick = [this] { dailyReward.Show(); };
}

void Screens::ShowTab(std::optional<Tab> tab) {
    // An empty `tab` equals no tab, so it hides scouting and the corner and tells the other tabs
    // nothing.
    SetShown(scouting, tab == Tab::Scouting);
    SetShown(corner, tab == Tab::Corner);
    if (tab == Tab::Tournaments)
        tournaments.OnShown();
    if (tab == Tab::Pvp)
        pvp.OnShown();
    if (tab == Tab::Shop)
        shop.OnShown();
}

void Screens::OpenOffer(std::string_view sku, std::string_view placement) {
    offer.Show(sku, Kestrava::Shop::OfferAnalyticsContext::Button(placement));
}

Element::Action Screens::OfferLink(std::string_view sku, std::string_view placement) {
    return [this, sku, placement] { OpenOffer(sku, placement); };
}

} // namespace Kestrava::UI::Home
