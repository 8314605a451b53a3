#pragma once

#include "base/lifetime.h"
#include "meta/ads/placement.h"
#include "platform/scene/handle.h"
#include "ui/kit/elements.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::Shop {}

namespace Kestrava::UI {
class ResourceGainAnimation;
}

namespace Kestrava::UI::Shop {

// Within the interface this namespace hides the shop's own, so it passes that one's names on.
using namespace Kestrava::Shop;

/// The first cell of a shop grid, which pays gems or cash for an ad a few times a day.
class AdRewardCell {
public:
    AdRewardCell(Core::GameRoot& root, Core::Placement placement,
                 Engine::Handle<ResourceGainAnimation> resourceGainAnimation);

    /// A new element for the cell, which takes the place of the last one.
    Element Build();
    /// Shows how many rewards are left today, or the time until there are more.
    void Refresh() const;
    /// Shows the reward as it stands now, in the cell last built.
    void RefreshAmount() const;

private:
    bool PaysCash() const { return _placement == Core::Placement::ShopCashReward; }
    std::string AmountText() const;
    void Claim();
    void Celebrate() const;

    Core::GameRoot& _root;
    Core::Placement _placement;
    Engine::Handle<ResourceGainAnimation> _resourceGainAnimation;
    Element _button;
    Element _amount;
    Lifetime _lifetime;
};

} // namespace Kestrava::UI::Shop
