/*
 * Looks a SKU up in the shop catalog and gathers a snapshot of what to show: cover, texts in the
 * current language, and rewards with their amounts. The first card of a product can supply both
 * its cover and its title. A product that ends up without a cover gives no offer.
 */
#include "ui/screens/offer/offer_presentation_factory.h"

#include "base/log.h"
#include "core/economy/display.h"
#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/kit/components/portrait_atlas.h"
#include "ui/screens/offer/offer_art_catalog.h"

namespace Kestrava::UI::Offers::OfferPresentationFactory {
namespace {

namespace Loc = Settings::Loc;
using Kestrava::Shop::ProductKind;
using Kestrava::Shop::ShopCatalog;
using Kestrava::Shop::ShopItem;

// The painted covers come first, so a starter pack gets its backdrop even though it has a card as
// well. A fighter pack falls through to its card's wide portrait, and without a card the empty
// sprite makes Create give up.
Sprite CoverOf(const ShopItem& item, const Kestrava::Scouting::CardDef* card) {
    if (item.kind == ProductKind::StarterPack)
        return OfferArtCatalog::StarterPackCover();
    if (item.kind == ProductKind::NoAdsPlus)
        return OfferArtCatalog::NoAdsCover();
    if (item.sku == "perm_income_x2")
        return OfferArtCatalog::IncomeX2Cover();
    if (item.sku == "perm_income_x3")
        return OfferArtCatalog::IncomeX3Cover();
    return card ? DesignSystem::PortraitAtlas::GetWide(card->portrait) : Sprite();
}

} // namespace

std::optional<OfferViewData> Create(Core::GameRoot& root, std::string_view sku) {
    const ShopItem* item = ShopCatalog::FindProduct(sku);
    if (!item)
        return std::nullopt;
    const Kestrava::Scouting::CardDef* card = root.Cards().Get(CardId(sku));
    const Sprite cover = CoverOf(*item, card);
    if (!cover) {
        Log::Error("OfferPresentationFactory: главный спрайт для " + item->sku + " не найден.");
        return std::nullopt;
    }
    // A fighter pack whose card is missing has no cover and has already returned, so `card` is not
    // null where its name is read.
    return OfferViewData{
        .title = item->kind == ProductKind::FighterPack ? card->DisplayName() : Loc::T(item->titleKey),
        .mainSprite = cover,
        .description = item->descriptionKey.empty() ? "" : Loc::T(item->descriptionKey),
        .items = BuildItems(root, sku),
        .product = *item,
    };
}

std::string CardId(std::string_view sku) {
    const ShopItem* item = ShopCatalog::FindProduct(sku);
    // The order of `cardIds` matters: the first one gives a fighter pack its cover and title.
    return item && !item->cardIds.empty() ? item->cardIds.front() : "";
}

std::vector<OfferItemData> BuildItems(Core::GameRoot& root, std::string_view sku) {
    if (!ShopCatalog::IsStarterPack(sku) && !ShopCatalog::IsFighterPack(sku))
        return {};
    const ShopItem& pack = *ShopCatalog::FindProduct(sku);
    // Cards keep the catalog's order, then come gems and cash, so a pack of three cards gives five
    // items.
    std::vector<OfferItemData> items;
    for (const std::string& cardId : pack.cardIds)
        items.push_back(OfferItemData::Card(cardId));
    items.push_back({OfferItemIcon::Gems, std::to_string(pack.gems)});
    items.push_back({OfferItemIcon::Cash, Core::EconomyFormulas::FormatNumber(root.Shop().PackCash(sku))});
    return items;
}

} // namespace Kestrava::UI::Offers::OfferPresentationFactory
