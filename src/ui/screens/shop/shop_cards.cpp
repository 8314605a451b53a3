/*
 * Builds the blocks of the shop page, lays grid cells out in rows, and brings a shown block up to
 * date from a fresh build. The pack and deal builders go through Sell, which puts the SKU name and
 * the purchase handler on the button. FillGrid and GridCells are a pair: one pads an odd last row
 * with a spacer, the other leaves it out by its class. Renew compares the Shape of two trees to
 * choose between copying texts and swapping the block.
 */
#include "ui/screens/shop/shop_cards.h"

#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/kit/design_system_kit.h"
#include "ui/kit/texts/ui_texts.h"
#include "ui/screens/offer/fighter_offer_view.h"
#include "ui/screens/offer/offer_cover.h"
#include "ui/screens/offer/offer_rewards_view.h"

#include <algorithm>

namespace Kestrava::UI::ShopCards {
namespace {

namespace Kit = DesignSystem::DesignSystemKit;
namespace Loc = Settings::Loc;
using Kestrava::Shop::ProductKind;

Element Sell(const Element& button, const ShopItem& item, Element::Action purchase) {
    return button.SetName("shop-buy-" + item.sku).OnClick(std::move(purchase));
}

Element PriceButton(Core::GameRoot& root, const ShopItem& item, std::string_view look, Element::Action purchase) {
    const Element button = Div("dprice", {Label(root.Shop().DisplayPrice(item))}).AddClass(look);
    return Sell(Kit::MakePressable(button), item, std::move(purchase));
}

std::string_view DealColorClass(const ShopItem& item) {
    if (item.kind == ProductKind::NoAdsPlus)
        return "deal--magenta";
    return item.sku == "perm_income_x4" ? "deal--indigo" : "deal--blue";
}

/// The element tree of a block, without its texts.
void AppendShape(const Element& element, std::string& shape) {
    // The bracket carries the visibility and the word marks a label, so a change in either alters
    // the string. A visible label without children whose only class is gn gives "(label gn )".
    shape += element.IsDisplayed() ? '(' : '[';
    if (element.IsLabel())
        shape += "label ";
    for (const std::string& name : element.Classes())
        shape.append(name).push_back(' ');
    for (const Element& child : element.Children())
        AppendShape(child, shape);
    shape += ')';
}

std::string Shape(const Element& element) {
    std::string shape;
    AppendShape(element, shape);
    return shape;
}

// An income tier gets a second line once a permanent tier is owned; at tier 0, or for another kind
// of product, the description stands alone.
std::string DealSubtitle(Core::GameRoot& root, const ShopItem& item) {
    const std::string description = Loc::T(item.ShopDescriptionKey());
    const bool replacesOwnedTier = item.kind == ProductKind::IncomeTier && root.Shop().PermIncomeTier() > 0;
    return replacesOwnedTier ? description + ".\n" + Loc::T("perm_income_upgrade_note") : description;
}

} // namespace

Element BuildStarterPack(Core::GameRoot& root, const Offers::OfferViewData& data, Element::Action purchase) {
    const Element cover = Div("starter-deal__background");
    Offers::PaintCover(root, data, cover);
    cover.Add(Label(data.title, "starter-deal__title"));
    // The label starts out empty, so Renew wipes the shown countdown when it copies the texts; the
    // caller has to write the time again after each renewal.
    cover.Add(Div("starter-deal__timer", {Label("", "starter-deal__timer-label")}));

    const Element description = Label(Loc::T(data.product.ShopDescriptionKey()), "starter-deal__description");
    const Element rewards = MetaUI::OfferRewardsView::Create(root, data).AddClass("starter-deal__rewards");
    const Element price = PriceButton(root, data.product, "starter-deal__purchase", std::move(purchase));
    return Div("deal shadow-card deal--starter", {cover, description, Div("starter-deal__footer", {rewards, price})});
}

Element BuildFighterPack(Core::GameRoot& root, const Offers::OfferViewData& data, Element::Action purchase) {
    const auto view = Offers::FighterOfferView::Create(root, data, Offers::FighterOfferLayout::Shop);
    // The view brings its own button, so only the name and the handler are added here.
    Sell(view.purchase, data.product, std::move(purchase));
    return view.root;
}

Element BuildDeal(Core::GameRoot& root, const ShopItem& item, Element::Action purchase) {
    const Element icon = Kit::BuildIcon(item.kind == ProductKind::NoAdsPlus ? "icon-no-ads" : "icon-money-stack");
    const Element texts =
        Div("dt", {Label(Loc::T(item.titleKey), "dt__title"), Label(DealSubtitle(root, item), "dt__subtitle")});
    const Element price = PriceButton(root, item, "deal__purchase", std::move(purchase));
    return Div("deal banner", {Div("shop-rays"), icon.AddClass("deal__icon"), texts, price})
        .AddClass(DealColorClass(item));
}

Element BuildPackCell(Core::GameRoot& root, const ShopItem& item, Element::Action purchase) {
    const Element price = PriceButton(root, item, "gp", std::move(purchase));
    // A gem pack's title serves as its amount, while the cash amount is asked of the shop at each
    // build and so can differ between refreshes.
    if (item.kind == ProductKind::GemPack)
        return BuildGridCell("icon-gem", Loc::T(item.titleKey), price);
    return BuildGridCell("icon-money", MetaUI::UiTexts::CashGain(root.Shop().PreviewCashAmount(item.sku)), price);
}

Element BuildGridCell(std::string_view iconClass, std::string_view amount, const Element& button) {
    const Element tile = Div("gc", {Div("rays"), Kit::BuildIcon(iconClass).AddClass("gc__glyph")});
    return Div("gem shadow-card", {tile, Div("gem__body", {Label(amount, "gn"), button})});
}

void FillGrid(const Element& grid, std::span<const Element> cells) {
    grid.Clear();
    // Three cells make two rows: 0 with 1, then 2 with a spacer.
    for (std::size_t left = 0; left < cells.size(); left += 2) {
        const Element right = left + 1 < cells.size() ? cells[left + 1] : Div("shop-grid2-spacer");
        grid.Add(Div("shop-grid2-row", {cells[left], right}));
    }
}

std::vector<Element> GridCells(const Element& grid) {
    std::vector<Element> cells;
    for (const Element& row : grid.Children())
        for (const Element& cell : row.Children())
            if (!cell.HasClass("shop-grid2-spacer"))
                cells.push_back(cell);
    return cells;
}

void Renew(const Element& shown, const Element& fresh) {
    // Only visibility, label type, classes and nesting count here. Names, click handlers and
    // anything else set on the shown block stay as they were, so both builds must be for the same
    // product.
    if (Shape(shown) != Shape(fresh)) {
        const Element parent = shown.Parent();
        const std::vector<Element> siblings = parent.Children();
        // The place is read while the shown block is still in its parent. The fresh one goes in at
        // that index and pushes it down by one, so destroying it leaves the other blocks where
        // they were.
        const auto place = static_cast<std::size_t>(std::ranges::find(siblings, shown) - siblings.begin());
        parent.Insert(place, fresh);
        shown.Destroy();
        return;
    }
    // Equal shapes hold the same labels in the same order, so they pair up by index.
    const std::vector<Element> shownLabels = shown.FindLabels();
    const std::vector<Element> freshLabels = fresh.FindLabels();
    for (std::size_t index = 0; index < shownLabels.size() && index < freshLabels.size(); ++index)
        shownLabels[index].SetText(freshLabels[index].Text());
    fresh.Destroy();
}

} // namespace Kestrava::UI::ShopCards
