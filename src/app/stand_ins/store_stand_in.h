#pragma once

#include "app/stand_ins/stand_in_dialogs.h"
#include "meta/shop/store_adapter.h"

#include <string>
#include <vector>

namespace Kestrava::App {

/// In place of an app store: asks whether to go ahead, at the catalog's own prices, and takes no money. As a real
/// store does, it keeps each completed purchase, in a file of its own, until the game acknowledges it, and delivers
/// it again at every start until then.
class StoreStandIn final : public Shop::IStoreAdapter {
public:
    /// `ledgerPath` is the store's own file of unacknowledged purchases.
    StoreStandIn(StandInDialogs& dialogs, std::string ledgerPath);

    void Purchase(std::string_view sku, std::function<void(bool)> onFinished) override;
    std::string LocalizedPrice(std::string_view sku) const override;
    std::optional<Services::StorePrice> GetPrice(std::string_view sku) const override;
    std::vector<std::string> Unacknowledged() const override { return _unacknowledged; }
    bool Acknowledge(std::string_view sku) override;

private:
    /// A purchase is complete only once the store's own record of it is durable.
    bool Complete(const std::string& sku);
    bool WriteLedger() const;

    StandInDialogs& _dialogs;
    std::string _ledgerPath;
    std::vector<std::string> _unacknowledged;
};

} // namespace Kestrava::App
