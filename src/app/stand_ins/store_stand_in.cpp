#include "app/stand_ins/store_stand_in.h"

#include "base/number_text.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/loc.h"
#include "meta/shop/shop_catalog.h"

namespace Kestrava::App {
namespace {

namespace Loc = Settings::Loc;

std::string NameOf(const Shop::ShopItem& item) {
    if (item.kind == Shop::ProductKind::GemPack)
        return Loc::F("stand_in_store_gems", item.gems);
    if (item.kind == Shop::ProductKind::CashPack)
        return Loc::T("stand_in_store_cash");
    return Loc::T(item.titleKey.empty() ? "stand_in_store_pack" : item.titleKey);
}

} // namespace

void StoreStandIn::Purchase(std::string_view sku, std::function<void(bool)> onFinished) {
    const Shop::ShopItem* item = Shop::ShopCatalog::FindProduct(sku);
    if (!item)
        return onFinished(false);
    _dialogs.Open({
        .icon = "shop",
        .title = NameOf(*item),
        .highlight = item->priceUsd,
        .body = Loc::T("stand_in_store_body"),
        .choices = {{"store-confirm", Loc::T("stand_in_store_confirm"), std::bind_front(onFinished, true)},
                    {"store-cancel", Loc::T("stand_in_cancel"), std::bind_front(onFinished, false)}},
    });
}

std::string StoreStandIn::LocalizedPrice(std::string_view sku) const {
    const Shop::ShopItem* item = Shop::ShopCatalog::FindProduct(sku);
    return item ? item->priceUsd : "";
}

std::optional<Services::StorePrice> StoreStandIn::GetPrice(std::string_view sku) const {
    const auto dollars = ParseDouble(ReplaceAll(LocalizedPrice(sku), "$", ""));
    if (!dollars)
        return std::nullopt;
    return Services::StorePrice{{.units = RoundToInt(*dollars * 100), .scale = 2}, "USD"};
}

} // namespace Kestrava::App
