/*
 * Sells catalog products through a confirmation dialog and remembers them until the game
 * acknowledges them. The list in memory and the ledger file are kept equal: a change is made in
 * memory, the whole list is written, and a failed write undoes the change. The ledger is read
 * once, in the constructor, and its entries are what the game finds as unacknowledged after a
 * restart.
 */
#include "app/stand_ins/store_stand_in.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/log.h"
#include "base/number_text.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/loc.h"
#include "meta/shop/shop_catalog.h"
#include "platform/storage/durable_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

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

std::vector<std::string> ReadLedger(const std::string& path) {
    if (!std::filesystem::exists(path))
        return {};
    // Parsing without exceptions gives a value that is no array for damaged text, which leads to
    // the warning below. Entries that are not strings are skipped.
    const auto ledger = nlohmann::json::parse(ReadFile(path), nullptr, false);
    std::vector<std::string> skus;
    if (ledger.is_array()) {
        for (const auto& sku : ledger) {
            if (sku.is_string())
                skus.push_back(sku.get<std::string>());
        }
    } else {
        Log::Warning("[Store] {} is damaged; its purchases are not delivered again.", path);
    }
    return skus;
}

} // namespace

StoreStandIn::StoreStandIn(StandInDialogs& dialogs, std::string ledgerPath)
    : _dialogs(dialogs), _ledgerPath(std::move(ledgerPath)), _unacknowledged(ReadLedger(_ledgerPath)) {}

void StoreStandIn::Purchase(std::string_view sku, std::function<void(bool)> onFinished) {
    const Shop::ShopItem* item = Shop::ShopCatalog::FindProduct(sku);
    // An unknown product fails at once, without a dialog.
    if (!item)
        return onFinished(false);
    _dialogs.Open({
        .icon = "shop",
        .title = NameOf(*item),
        .highlight = item->priceUsd,
        .body = Loc::T("stand_in_store_body"),
        .choices = {{"store-confirm", Loc::T("stand_in_store_confirm"),
                     [this, sku = item->sku, onFinished] { onFinished(Complete(sku)); }},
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
    // "$4.99" becomes 499 units at scale 2. Rounding matters because the product of a binary
    // fraction can land just below the whole number.
    return Services::StorePrice{{.units = RoundToInt(*dollars * 100), .scale = 2}, "USD"};
}

bool StoreStandIn::Acknowledge(std::string_view sku) {
    const auto found = std::ranges::find(_unacknowledged, sku);
    // Nothing is left to remove, so acknowledging a purchase a second time succeeds.
    if (found == _unacknowledged.end())
        return true;
    const std::string acknowledged = *found;
    // Removes a single entry: a product bought twice needs two acknowledgements. The position is
    // kept so that a failed write can restore the old order.
    const auto at = _unacknowledged.erase(found);
    if (WriteLedger())
        return true;
    _unacknowledged.insert(at, acknowledged);
    return false;
}

bool StoreStandIn::Complete(const std::string& sku) {
    _unacknowledged.push_back(sku);
    if (WriteLedger())
        return true;
    // Without a durable record the sale counts as failed, and the entry must not stay for a later
    // write to save.
    _unacknowledged.pop_back();
    return false;
}

bool StoreStandIn::WriteLedger() const {
    try {
        Engine::ReplaceFileDurably(_ledgerPath, nlohmann::json(_unacknowledged).dump() + "\n");
        return true;
    } catch (const IoError& error) {
        Log::Warning("[Store] {}", error.what());
        return false;
    }
}

} // namespace Kestrava::App
