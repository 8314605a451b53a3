/*
 * Shows the scout's level, the state of his upgrade and the chance of each rolled rarity. The
 * elements are looked up once in the constructor, and Refresh rewrites them from the scouting
 * service. It subscribes to nothing, so its owner must call Refresh when the time, the cash or the
 * upgrade changes.
 */
#include "ui/screens/scouting/scout_preview.h"

#include "base/unicode.h"
#include "ui/screens/scouting/displayed_rarity_percentages.h"
#include "ui/screens/scouting/vocabulary.h"

namespace Kestrava::UI::Scouting {

ScoutPreview::ScoutPreview(const Element& screen, Core::GameRoot& game, Element::Action openDepartment)
    : _game(game), _levelLabel(screen.Get("scouting-scout-level")), _upgradeLabel(screen.Get("scouting-bridge-label")) {
    const Element button = Kit::MakePressable(screen.Get("scouting-bridge")).OnClick(std::move(openDepartment));
    _upgradeDot = Kit::SegmentDot(button);
    // Pushed in the order of RolledRarities, because Refresh pairs labels and chances by index.
    // The element names are built from the rarity labels, so a changed label breaks the lookup.
    for (const Rarity rarity : RolledRarities)
        _chanceLabels.push_back(screen.Get("scouting-rarity-" + ToLower(CardView::RarityLabel(rarity)) + "-value"));
}

void ScoutPreview::Refresh() const {
    ScoutingService& scouting = _game.Scouting();
    _levelLabel.SetText(Loc::F("scout_level", scouting.ScoutLevel()));
    _upgradeLabel.SetText(scouting.IsScoutUpgradeActive()
                              ? Formulas::FormatCountdown(scouting.ScoutUpgradeRemainingSeconds())
                              : Loc::T("upgrade_cta"));
    _upgradeDot.SetDisplayed(scouting.CanAffordScoutUpgrade(_game.State().Cash()));

    const DisplayedRarityPercentages chances(scouting.ScoutLevel());
    for (std::size_t i = 0; i < RolledRarities.size(); ++i)
        _chanceLabels[i].SetText(chances.Text(RolledRarities[i]));
}

} // namespace Kestrava::UI::Scouting
