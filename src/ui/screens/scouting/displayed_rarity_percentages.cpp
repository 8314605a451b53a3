/*
 * Turns a level's rarity shares into whole tenths of a percent once, on construction, and then
 * serves them as numbers or as text.
 */
#include "ui/screens/scouting/displayed_rarity_percentages.h"

#include "base/number_text.h"
#include "base/numeric.h"
#include "meta/scouting/rarity_odds.h"

namespace Kestrava::UI::Scouting {
namespace {

namespace Odds = Kestrava::Scouting::RarityOdds;

constexpr int WholeTenths = 1000;

// A share of 0.1964 becomes 196 tenths, which reads as 19.6%.
int ToTenths(double share) {
    return static_cast<int>(RoundHalfAway(share * WholeTenths));
}

} // namespace

DisplayedRarityPercentages::DisplayedRarityPercentages(int level)
    : _commonTenths(ToTenths(Odds::CommonShare(level))), _epicTenths(ToTenths(Odds::EpicShare(level))),
      _legendaryTenths(ToTenths(Odds::LegendaryShare(level))) {}

int DisplayedRarityPercentages::Tenths(Core::Rarity rarity) const {
    switch (rarity) {
    case Core::Rarity::Common:
        return _commonTenths;
    case Core::Rarity::Rare:
        // With 700, 50 and 4 tenths for the others, Rare gets 246. Its own share is never asked
        // for.
        return WholeTenths - _commonTenths - _epicTenths - _legendaryTenths;
    case Core::Rarity::Epic:
        return _epicTenths;
    case Core::Rarity::Legendary:
        return _legendaryTenths;
    default:
        return 0;
    }
}

std::string DisplayedRarityPercentages::Text(Core::Rarity rarity) const {
    const int tenths = Tenths(rarity);
    // A share of 0.0004 rounds to zero tenths, so it shows the dash as well.
    return tenths > 0 ? NumberText(tenths / 10.0, "0.#") + "%" : "—";
}

} // namespace Kestrava::UI::Scouting
