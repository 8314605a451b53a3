/*
 * Builds a row for each rolled rarity and fills its two chance columns for a pair of levels. The
 * rows are made once with dots as placeholders, and each `Show` overwrites their texts in place.
 */
#include "ui/screens/scout_department/chance_table.h"

#include "base/unicode.h"
#include "ui/screens/scouting/displayed_rarity_percentages.h"
#include "ui/screens/scouting/vocabulary.h"

namespace Kestrava::UI::Scouting {
namespace {

Element BuildRow(Rarity rarity, std::string_view name) {
    const Element dot = Div("rd").SetBackgroundColor(CardView::RarityColor(rarity));
    return Div("tblr", {Div("n", {dot, Label(name)}), Label("·", "v"), Label("·", "v2")})
        .AddClass(CardView::RarityClass(rarity));
}

} // namespace

ChanceTable::ChanceTable(const Element& rows) {
    for (const Rarity rarity : RolledRarities)
        _rows.push_back(rows.Add(BuildRow(rarity, ToUpper(CardView::RarityLabel(rarity)))));
    // This row is not kept in `_rows`, so `Show` leaves its dots alone and the indices there keep
    // matching `RolledRarities`.
    rows.Add(BuildRow(Rarity::Mythic, "MYTHIC 🔒")).AddClass("dim");
}

void ChanceTable::Show(int level, int nextLevel) const {
    const DisplayedRarityPercentages now(level);
    const DisplayedRarityPercentages next(nextLevel);
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const Rarity rarity = RolledRarities[i];
        _rows[i].Get(".v").SetText(now.Text(rarity));
        // The rounded tenths are compared, so a growth too small to change the figure is not
        // marked as a rise.
        _rows[i].Get(".v2").SetText(next.Text(rarity)).SetClass("rises", next.Tenths(rarity) > now.Tenths(rarity));
    }
}

} // namespace Kestrava::UI::Scouting
