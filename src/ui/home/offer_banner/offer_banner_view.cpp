/*
 * Draws the fight offer slot as a single product or as a row of icons. Both ways begin with
 * SetMode, which shows the slot and sets its style classes, and then fill in texts, portraits and
 * visibility. LeadCard leads from a fighter pack's SKU to the card whose name and portrait stand
 * for the pack. Clicks are wired once, in the constructor, and drawing only changes the SKU stored
 * on each button.
 */
#include "ui/home/offer_banner/offer_banner_view.h"

#include "base/number_text.h"
#include "shell/game_root.h"
#include "ui/home/slot.h"
#include "ui/kit/components/portraits.h"
#include "ui/kit/controls/button_press_manipulator.h"
#include "ui/kit/controls/pressable.h"
#include "ui/kit/texts/card_view.h"
#include "ui/kit/texts/ui_texts.h"

namespace Kestrava::UI::Home {
namespace {

namespace Kit = DesignSystem::DesignSystemKit;
namespace Loc = Settings::Loc;
namespace Slot = Core::GameConfig::FightOfferSlot;
using Scouting::CardDef;

constexpr const char* NoBreakSpace = "\u00A0";

// Icons that stand for one fixed product each. The fighter icons aren't among them, since the pack
// behind them can change.
constexpr std::pair<std::string_view, std::string_view> ProductIcons[] = {
    {"fight-offer-no-ads", Slot::NoAdsSku},
    {"fight-offer-income-x2", Slot::IncomeX2Sku},
    {"fight-offer-income-x3", Slot::IncomeX3Sku},
};

/// Makes the button open this offer.
Element Offering(const Element& button, std::string_view sku) {
    // Keeps its own copy, because the view's string may be gone by the time of the click. The type
    // has to be the one OpenOfferOnClick reads back.
    return button.SetUserData(std::string(sku));
}

void OpenOfferOnClick(const Element& button, const OfferBannerView::ShowOffer& showOffer) {
    button.OnClick([button, showOffer] {
        // Looked up at the click, so a button opens the offer it was last given; one without an
        // offer does nothing. The callback gets a copy that a redraw of the button can't change.
        if (const auto* sku = button.UserData<std::string>())
            showOffer(std::string(*sku));
    });
}

void SetRarityClass(const Element& element, const std::string& prefix, const CardDef* card) {
    // Each class is set or removed on each call, so a slot that goes from a mythic to an epic card
    // doesn't keep both. Without a card, or with another rarity, all three come off.
    element.SetClass(prefix + "--epic", card && card->rarity == Core::Rarity::Epic);
    element.SetClass(prefix + "--legendary", card && card->rarity == Core::Rarity::Legendary);
    element.SetClass(prefix + "--mythic", card && card->rarity == Core::Rarity::Mythic);
}

} // namespace

OfferBannerView::OfferBannerView(const Element& root, Core::GameRoot& game, const ShowOffer& showOffer) : _game(game) {
    const Element court = FillSlot(root, "court", "FightOfferSlot");
    // Under all else in the court, so that the verdict covers it.
    _root = court.Insert(0, court.Get("fight-offer-slot").Hide());
    for (const Element& icon : _root.FindAll(".fight-offer-icon")) {
        const Element image = icon.Get(".fight-offer-icon__image");
        icon.AddManipulator(std::make_unique<DesignSystem::ButtonPressManipulator>(image));
        OpenOfferOnClick(icon, showOffer);
    }
    OpenOfferOnClick(Kit::MakePressable(_root.Get("fight-offer-get")), showOffer);
}

void OfferBannerView::ShowSingle(const Shop::ShopItem& product) const {
    SetMode(false, product.sku);
    // A fighter pack is presented by its lead card; other products use their own title and
    // description.
    if (const CardDef* card = LeadCard(product.sku)) {
        ShowFighter(*card);
    } else {
        _root.Get("fight-offer-title").SetText(Loc::T(product.titleKey));
        _root.Get("fight-offer-description").SetText(Loc::T(product.ShopDescriptionKey()));
    }
    // Written whatever the product is, but seen only with the starter pack, whose countdown moves
    // on when the controller redraws.
    const std::int64_t secondsLeft = _game.Shop().StarterPackRemainingSeconds();
    _root.Get("fight-offer-timer").SetDisplayed(product.kind == Shop::ProductKind::StarterPack);
    _root.Get("fight-offer-timer-caption").SetText(Loc::T("fight_offer_expires_in"));
    _root.Get("fight-offer-timer-value").SetText(Core::TimeUtil::FormatCountdown(secondsLeft));
    _root.Get("fight-offer-get-label").SetText(Loc::T("income_x2_offer_get"));
    Offering(_root.Get("fight-offer-get"), product.sku);
}

void OfferBannerView::ShowIcons(const std::vector<std::string>& skus) const {
    SetMode(true, {});
    // These two ask the shop for their packs themselves; `skus` decides only about the product
    // icons below.
    ShowFighterIcon("fight-offer-fighter-striking", Core::SkillType::Striking);
    ShowFighterIcon("fight-offer-fighter-wrestling", Core::SkillType::Wrestling);
    // Goes through all the product icons, not just those in `skus`, so that an icon whose offer
    // has ended is hidden. If `skus` holds only the no-ads SKU, the first is shown and the other
    // two are hidden.
    for (const auto& [name, sku] : ProductIcons)
        Offering(_root.Get(name), sku).SetDisplayed(std::ranges::find(skus, sku) != skus.end());
}

void OfferBannerView::SetMode(bool showsIcons, std::string_view sku) const {
    const CardDef* card = LeadCard(sku);
    // The slot may have been hidden by Hide, so it is shown here. Each class below is given an
    // explicit on or off, which clears what the product before it left behind.
    _root.Show().SetClass("fight-offer-slot--icons", showsIcons);
    _root.SetClass("fight-offer-slot--starter-pack", Shop::ShopCatalog::IsStarterPack(sku));
    _root.SetClass("fight-offer-slot--no-ads", sku == Slot::NoAdsSku);
    _root.SetClass("fight-offer-slot--fighter", card != nullptr);
    SetRarityClass(_root, "fight-offer-slot", card);
    _root.Get("fight-offer-icons").SetDisplayed(showsIcons);
    _root.Get("fight-offer-single").SetDisplayed(!showsIcons);
}

void OfferBannerView::ShowFighter(const CardDef& card) const {
    // The bonus is a fraction: 0.125 becomes 12.5 and is shown as "+12.5%".
    const double bonusPercent = _game.Collection().AcquisitionCardBonus(&card) * 100;
    Kit::SetPortrait(_root.Get("fight-offer-fighter-portrait"), card.portrait, card.rarity);
    _root.Get("fight-offer-title").SetText(card.DisplayName());
    _root.Get("fight-offer-fighter-rarity").SetText(MetaUI::CardView::RarityLabel(card.rarity) + NoBreakSpace);
    _root.Get("fight-offer-fighter-role").SetText(MetaUI::UiTexts::RoleName(card.role) + NoBreakSpace);
    _root.Get("fight-offer-fighter-bonus").SetText("+" + NumberText(bonusPercent, "0.#") + "%");
}

void OfferBannerView::ShowFighterIcon(const std::string& name, Core::SkillType leadSkill) const {
    const std::string sku = _game.Shop().LatestAvailableFighterPackSku(leadSkill);
    const CardDef* card = LeadCard(sku);
    // The button is hidden when there is no lead card, and the return below then leaves the old
    // portrait untouched.
    Offering(_root.Get(name), sku).SetDisplayed(card != nullptr);
    if (!card)
        return;
    // Relies on the document naming the portrait after its button, with "-portrait" at the end.
    const Element portrait = _root.Get(name + "-portrait");
    SetRarityClass(portrait, "fight-offer-fighter-icon", card);
    Kit::SetPortrait(portrait, card->portrait, card->rarity);
}

const CardDef* OfferBannerView::LeadCard(std::string_view sku) const {
    // Null makes ShowSingle fall back on the product's own texts and ShowFighterIcon hide its
    // button.
    const Shop::FighterPackDefinition* pack = Shop::ShopCatalog::FighterPack(sku);
    return pack ? _game.Cards().Get(pack->LeadCardId()) : nullptr;
}

} // namespace Kestrava::UI::Home
