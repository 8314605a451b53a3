#pragma once

#include "base/event.h"
#include "meta/ads/placement.h"
#include <functional>

namespace Kestrava::Shop {

/// Marks each ad reward of the shop as new, from the time badges unlock until it is first claimed.
class ShopAdBadges {
public:
    ShopAdBadges(std::function<bool()> unlocked, std::function<bool(Core::Placement)> everUsed)
        : _unlocked(std::move(unlocked)), _everUsed(std::move(everUsed)) {}

    Event<> OnChanged;

    static bool IsAdReward(Core::Placement placement) {
        return placement == Core::Placement::ShopCashReward || placement == Core::Placement::ShopGemsReward;
    }
    bool Highlighted(Core::Placement placement) const {
        return IsAdReward(placement) && _unlocked() && !_everUsed(placement);
    }
    bool AnyHighlighted() const {
        return Highlighted(Core::Placement::ShopCashReward) || Highlighted(Core::Placement::ShopGemsReward);
    }
    /// Tells the screens to draw their badges again.
    void Refresh() { OnChanged.Raise(); }

private:
    std::function<bool()> _unlocked;
    std::function<bool(Core::Placement)> _everUsed;
};

} // namespace Kestrava::Shop
