#pragma once

#include "core/enums.h"
#include "ui/kit/elements.h"

namespace Kestrava::Core {
class GameRoot;
}
namespace Kestrava::Scouting {
struct CardDef;
}
namespace Kestrava::Shop {
struct ShopItem;
}

namespace Kestrava::UI::Home {

/// The banner at the foot of the court, as one offer or as a row of icons. Each button remembers the offer it shows.
class OfferBannerView {
public:
    using ShowOffer = std::function<void(const std::string& sku)>;

    /// Adds the banner, hidden, to the court.
    OfferBannerView(const Element& root, Core::GameRoot& game, const ShowOffer& showOffer);

    void Hide() const { _root.Hide(); }
    void ShowSingle(const Kestrava::Shop::ShopItem& product) const;
    void ShowIcons(const std::vector<std::string>& skus) const;

private:
    void SetMode(bool showsIcons, std::string_view sku) const;
    void ShowFighter(const Kestrava::Scouting::CardDef& card) const;
    void ShowFighterIcon(const std::string& name, Core::SkillType leadSkill) const;
    /// Null for anything but a fighter pack.
    const Kestrava::Scouting::CardDef* LeadCard(std::string_view sku) const;

    Core::GameRoot& _game;
    Element _root;
};

} // namespace Kestrava::UI::Home
