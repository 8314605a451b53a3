/*
 * Builds the card of a fighter pack in a popup or a shop layout, from the pack's catalogue entry
 * and the title, sprite and product in the offer data. The pack's first card is the lead, which
 * sets the rarity class and the status line; the second and third become support cards. The caller
 * gets handles to the whole card, the purchase button and the price label, and no click is
 * attached here. Only the shop layout tells whether the pack is bought or locked, and it does so
 * once, at creation.
 */
#include "ui/screens/offer/fighter_offer_view.h"

#include "base/errors.h"
#include "base/number_text.h"
#include "base/unicode.h"
#include "core/economy/display.h"
#include "shell/game_root.h"
#include "ui/kit/design_system_kit.h"
#include "ui/kit/texts/card_view.h"
#include "ui/kit/texts/ui_texts.h"

namespace Kestrava::UI::Offers::FighterOfferView {
namespace {

namespace CardView = MetaUI::CardView;
namespace Kit = DesignSystem::DesignSystemKit;
namespace Loc = Settings::Loc;
namespace UiTexts = MetaUI::UiTexts;
using Kestrava::Scouting::CardDef;
using Kestrava::Shop::FighterPackDefinition;

/// The popup's name is drawn once in each of this many strips, each in its own tone.
constexpr int NameBands = 10;

// Turns an id of the pack into its card. A missing card throws and ends the whole build, so no
// offer appears with a gap in it. The index must lie within CardIds; Create asks for 0, 1 and 2.
const CardDef& CardOf(Core::GameRoot& root, const FighterPackDefinition& pack, std::size_t index) {
    if (const CardDef* card = root.Cards().Get(pack.CardIds[index]))
        return *card;
    throw InvalidOperationError("Fighter offer " + std::string(pack.Sku) + " references a missing card.");
}

/// What the card would give once it is acquired.
std::string Bonus(Core::GameRoot& root, const CardDef& card) {
    // The service answers a fraction: 0.125 becomes "+12.5%".
    return "+" + NumberText(root.Collection().AcquisitionCardBonus(&card) * 100, "0.#") + "%";
}

std::string RarityName(Core::Rarity rarity) {
    return ToLower(CardView::RarityLabel(rarity));
}

std::string ShortRarityLabel(Core::Rarity rarity) {
    // Indexed by the numeric value of the rarity, so order and count must match Core::Rarity; a
    // value past the fifth label would read outside the array.
    constexpr std::array Labels{"CMN", "RARE", "EPIC", "LGND", "MYTH"};
    return Labels[static_cast<std::size_t>(rarity)];
}

std::string SkuClass(std::string_view sku) {
    // Cuts off the eight characters that "fighter_" takes, without comparing them: "fighter_abc"
    // gives "fighter-offer--abc". A SKU shorter than that makes substr throw std::out_of_range.
    return "fighter-offer--" + std::string(sku.substr(std::string_view("fighter_").size()));
}

Element CreateCover(const Sprite& fighter) {
    return Div("fighter-offer__cover",
               {Div("fighter-offer__rays"), Div("fighter-offer__octagon"), Div("sparkles"),
                Div("fighter-offer__fighter").SetBackgroundImage(fighter), Div("fighter-offer__fade")});
}

Element CreateGradientName(const std::string& name) {
    const Element gradient = Div("fighter-offer__name-gradient");
    gradient.Add(Label(name, "fighter-offer__name-gradient-text fighter-offer__name-gradient-base"));
    // With the base label the name is drawn eleven times. The band number, 0 to 9, ends up in a
    // class name, so the styles have to keep up with NameBands.
    for (int band = 0; band < NameBands; ++band)
        gradient.Add(Div("fighter-offer__name-band fighter-offer__name-band--" + std::to_string(band),
                         {Label(name, "fighter-offer__name-gradient-text")}));
    return gradient;
}

Element CreateStatus(Core::GameRoot& root, const CardDef& lead) {
    return Div("fighter-offer__status", {Label(ToUpper(CardView::RarityLabel(lead.rarity)), "fighter-offer__rarity"),
                                         Label(ToUpper(UiTexts::RoleName(lead.role)), "fighter-offer__role"),
                                         Label(Bonus(root, lead), "fighter-offer__bonus")});
}

Element CreateSupportCard(Core::GameRoot& root, const CardDef& card, FighterOfferLayout layout) {
    const Element portrait = Div("fighter-offer__support-portrait");
    Kit::SetPortrait(portrait, card.portrait, card.rarity);
    const std::string role =
        layout == FighterOfferLayout::Popup ? UiTexts::RoleName(card.role) : ToUpper(UiTexts::RoleBadge(card.role));

    const Element effect = Div("fighter-offer__support-effect");
    // Add answers the new child, so the tone class lands on the rarity label alone, not on the
    // whole effect line.
    effect.Add(Label(ShortRarityLabel(card.rarity), "fighter-offer__support-rarity"))
        .AddClass("fighter-offer__support-tone--" + RarityName(card.rarity));
    effect.Add(Label(role, "fighter-offer__support-role"));
    effect.Add(Label(Bonus(root, card), "fighter-offer__support-bonus"));

    const Element name = Label(card.DisplayName(), "fighter-offer__support-name");
    return Div("fighter-offer__support", {portrait, Div("fighter-offer__support-text", {name, effect})});
}

Element CreateResource(std::string_view iconClass, const std::string& amount) {
    return Div("fighter-offer__resource", {Kit::BuildIcon(iconClass).AddClass("fighter-offer__resource-icon"),
                                           Label(amount, "fighter-offer__resource-value")});
}

Element CreateResources(Core::GameRoot& root, const FighterPackDefinition& pack) {
    // Cash is asked of the shop by SKU, while cards and gems come from the pack's definition. The
    // card count includes the lead.
    const double cash = root.Shop().FighterPackCash(pack.Sku);
    return Div("fighter-offer__resources", {CreateResource("icon-card", std::to_string(pack.CardIds.size())),
                                            CreateResource("icon-gem", std::to_string(pack.Gems)),
                                            CreateResource("icon-money", Core::EconomyFormulas::FormatNumber(cash))});
}

// Names both the arena and the board, whatever the player has reached of them; ShowShopState
// decides whether the lock appears at all.
Element CreateLock(const FighterPackDefinition& pack) {
    const Element arena = Label(Loc::F("fighter_offer_unlock_arena", pack.UnlockArena), "fighter-offer__lock-label");
    const Element board = Label(Loc::F("fighter_offer_unlock_board", pack.UnlockBoard), "fighter-offer__lock-label");
    const Element belt = Kit::BuildIcon("icon-belt").AddClass("fighter-offer__lock-belt");
    return Div("fighter-offer__lock", {Kit::BuildIcon("icon-lock").AddClass("fighter-offer__lock-icon"), arena,
                                       Div("fighter-offer__lock-board", {board, belt})});
}

void ShowShopState(const Kestrava::Shop::ShopService& shop, const FighterPackDefinition& pack,
                   const FighterOfferHandle& view) {
    // The purchase is checked first, so a bought pack never gets the lock. One that is unlocked
    // and not bought stays as Create made it.
    if (shop.Purchased(pack.Sku)) {
        view.root.AddClass("fighter-offer--purchased");
        view.purchase.AddClass("off");
        view.price.SetText(UiTexts::Bought());
    } else if (!shop.FighterPackUnlocked(pack.Sku)) {
        view.root.AddClass("fighter-offer--locked").Add(CreateLock(pack));
    }
}

} // namespace

FighterOfferHandle Create(Core::GameRoot& root, const OfferViewData& data, FighterOfferLayout layout) {
    // A SKU without a fighter pack definition throws here, before any element is made.
    const FighterPackDefinition* pack = Kestrava::Shop::ShopCatalog::FighterPack(data.product.sku);
    if (!pack)
        throw ArgumentError("Fighter offer requires three cards.");
    const CardDef& lead = CardOf(root, *pack, 0);
    const bool isPopup = layout == FighterOfferLayout::Popup;

    const Element card = Div(isPopup ? "fighter-offer fighter-offer--popup" : "fighter-offer fighter-offer--shop");
    card.AddClass("fighter-offer--" + RarityName(lead.rarity)).AddClass(SkuClass(pack->Sku));
    card.Add(CreateCover(data.mainSprite));
    card.Add(isPopup ? CreateGradientName(data.title) : Label(data.title, "fighter-offer__name"));
    card.Add(CreateStatus(root, lead));
    card.Add(Div("fighter-offer__supports", {CreateSupportCard(root, CardOf(root, *pack, 1), layout),
                                             CreateSupportCard(root, CardOf(root, *pack, 2), layout)}));
    card.Add(CreateResources(root, *pack));

    // Kept in a variable of its own because the handle needs it: ShowShopState replaces its text
    // once the pack is bought.
    const Element price = Label(root.Shop().DisplayPrice(data.product), "fighter-offer__price");
    const Element purchase = card.Add(Div("dprice fighter-offer__purchase", {price}));
    // Made before the shop state is applied, because ShowShopState reaches the card, the button
    // and the price through it.
    const FighterOfferHandle view{card, Kit::MakePressable(purchase), price};
    if (isPopup)
        card.Add(Div("fighter-offer__frame"));
    else
        ShowShopState(root.Shop(), *pack, view);
    return view;
}

} // namespace Kestrava::UI::Offers::FighterOfferView
