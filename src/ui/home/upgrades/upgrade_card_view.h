#pragma once

#include "ui/home/upgrades/upgrade.h"
#include "ui/kit/components/cards.h"

namespace Kestrava::UI::Home {

/// The card of one upgrade. A tap on its button buys a level; holding it buys one after another.
/// The card is named like the upgrade ("skill_0"), and its button "buy-skill_0".
class UpgradeCardView {
public:
    UpgradeCardView(const Element& grid, std::shared_ptr<Upgrade> upgrade);

    void RefreshTexts() const;
    /// The level, the gain and the price.
    void RefreshFigures() const;
    void RefreshAffordability(double cash) const;

private:
    std::shared_ptr<Upgrade> _upgrade; ///< Shared with the button's handlers.
    DesignSystem::DesignSystemKit::UpgradeCardHandle _card;
};

} // namespace Kestrava::UI::Home
