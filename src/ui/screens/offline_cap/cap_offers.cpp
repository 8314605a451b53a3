/*
 * Fills two blocks of a modal that raise the offline cap: an upgrade for cash or gems, and the
 * no-ads product. Refresh reads the current state anew, and nothing here calls it, so the owner
 * must do so when that state changes. The upgrade is bought here, while a tap on the no-ads block
 * is passed to the owner's callback.
 */
#include "ui/screens/offline_cap/cap_offers.h"

#include "base/text.h"
#include "core/economy_formulas.h"
#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/kit/audio/ui_sounds.h"

namespace Kestrava::UI::OfflineCap {
namespace {

namespace GameConfig = Core::GameConfig;
namespace Loc = Settings::Loc;
namespace UiSounds = MetaUI::UiSounds;
using MetaUI::UiSfx;

/// The description's first half, "2 h → 3 h"; the level after the middle dot has no room here.
std::string CapChangeText(int capHours, int extraHours, int level) {
    // A cap of 2 hours with 1 extra puts 2 and 3 into the text.
    const std::string text = Loc::F("offline_cap_upgrade_d", capHours, capHours + extraHours, level);
    // Without a dot `find` returns npos and the whole text is kept. The copy is needed because the
    // trimmed view points into the local `text`.
    return std::string(Trim(std::string_view(text).substr(0, text.find("·"))));
}

} // namespace

CapOffers::CapOffers(const ModalFrame& modal, Core::GameRoot& root, Element::Action showNoAdsOffer,
                     Element::Action onUpgraded)
    : _modal(modal), _root(root), _showNoAdsOffer(std::move(showNoAdsOffer)), _onUpgraded(std::move(onUpgraded)) {
    if (!modal)
        return;
    modal.Button("upgrade-buy", [this] { BuyCapUpgrade(); });
    modal.Button("no-ads-buy", [this] { ShowNoAdsOffer(); });
}

// Tests the same conditions by which Refresh displays the two blocks.
bool CapOffers::Any() const {
    return _root.Offline().CanUpgradeCap() || IsNoAdsOnSale();
}

void CapOffers::Refresh() const {
    RefreshCapUpgrade();
    RefreshNoAdsOffer();
}

bool CapOffers::IsNoAdsOnSale() const {
    const auto* item = _root.Shop().FindProduct(GameConfig::FightOfferSlot::NoAdsSku);
    return item && _root.Shop().IsVisible(*item);
}

void CapOffers::RefreshCapUpgrade() const {
    const OfflineFlow::OfflineService& offline = _root.Offline();
    const Element block = _modal.Get("upgrade-block").SetDisplayed(offline.CanUpgradeCap());
    if (!offline.CanUpgradeCap())
        return;

    const GameConfig::OfflineCapUpgrade next = offline.NextCapUpgrade();
    // Without a cash cost the price is in gems: 0 cash and 50 gems show "50" with the gem icon
    // alone.
    const bool costsCash = next.CashCost > 0;
    _modal.Get("upgrade-title").SetText(Loc::T("offline_cap_upgrade"));
    _modal.Get("upgrade-desc")
        .SetText(CapChangeText(offline.CapHours(), next.ExtraHours, offline.CapUpgradeLevel() + 1));
    _modal.Get("upgrade-action").SetText(Loc::T("upgrade_cta"));
    _modal.Get("upgrade-price")
        .SetText(costsCash ? Core::EconomyFormulas::FormatNumber(next.CashCost) : std::to_string(next.GemCost));
    _modal.Get("upgrade-cash").SetDisplayed(costsCash);
    _modal.Get("upgrade-gem").SetDisplayed(next.GemCost > 0);

    const bool isAffordable = offline.CanAffordCapUpgrade(_root.State());
    _modal.Get("upgrade-buy").SetClass("off", !isAffordable);
    // Only the cap modal's document has a dot.
    block.Find(".dot").SetDisplayed(isAffordable);
}

void CapOffers::RefreshNoAdsOffer() const {
    constexpr int ExtraHours = GameConfig::NoAdsPlusExtraCapHours;
    _modal.Get("no-ads-block").SetDisplayed(IsNoAdsOnSale());
    // The title is borrowed from the upgrade, so its "+1" is replaced by this product's hours. A
    // translation without "+1" stays as it is.
    _modal.Get("no-ads-title")
        .SetText(ReplaceAll(Loc::T("offline_cap_upgrade"), "+1", "+" + std::to_string(ExtraHours)));
    // Level 0 is only a filler, which the cut at the dot removes.
    _modal.Get("no-ads-desc").SetText(CapChangeText(_root.Offline().CapHours(), ExtraHours, 0));
    _modal.Get("no-ads-action").SetText(Loc::T("income_x2_offer_get"));
}

void CapOffers::BuyCapUpgrade() const {
    UiSounds::Play(UiSfx::Tap);
    // The result decides, not the look of the button. The callback below is called without a
    // check, so it must be set.
    if (!_root.TryBuyOfflineCapUpgrade())
        return;
    UiSounds::Play(UiSfx::Buy);
    _onUpgraded();
}

void CapOffers::ShowNoAdsOffer() const {
    // Asked again, as the product may have gone off sale since the last Refresh.
    if (_showNoAdsOffer && IsNoAdsOnSale())
        _showNoAdsOffer();
}

} // namespace Kestrava::UI::OfflineCap
