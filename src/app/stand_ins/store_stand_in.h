#pragma once

#include "app/stand_ins/stand_in_dialogs.h"
#include "meta/shop/store_adapter.h"

namespace Kestrava::App {

/// In place of an app store: asks whether to go ahead, at the catalog's own prices, and takes no money.
class StoreStandIn final : public Shop::IStoreAdapter {
public:
    explicit StoreStandIn(StandInDialogs& dialogs) : _dialogs(dialogs) {}

    void Purchase(std::string_view sku, std::function<void(bool)> onFinished) override;
    std::string LocalizedPrice(std::string_view sku) const override;
    std::optional<Services::StorePrice> GetPrice(std::string_view sku) const override;

private:
    StandInDialogs& _dialogs;
};

} // namespace Kestrava::App
