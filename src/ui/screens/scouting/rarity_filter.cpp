/*
 * Turns the rarities on offer into a row of exclusive segments and keeps the chosen one, an empty
 * optional meaning "All". Rebuild lists the choices, drops a choice that is no longer among them
 * and draws the row anew. A tap stores the choice and then calls the owner back.
 */
#include "ui/screens/scouting/rarity_filter.h"

#include "base/unicode.h"
#include "ui/screens/scouting/vocabulary.h"

#include <algorithm>

namespace Kestrava::UI::Scouting {
namespace {

using Choice = std::optional<Rarity>;

// The order is fixed and free of repeats, whatever the offers are: {Epic, Common, Epic} gives All,
// Common, Epic, and no offers give no choices.
std::vector<Choice> ChoicesFor(std::span<const Rarity> offered) {
    std::vector<Choice> choices;
    if (!offered.empty())
        choices.emplace_back();
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic})
        if (std::ranges::count(offered, rarity) > 0)
            choices.emplace_back(rarity);
    return choices;
}

std::string Caption(Choice choice) {
    return choice ? ToUpper(CardView::RarityLabel(*choice)) : Loc::T("filter_all");
}

Element BuildLockedMythicSegment() {
    const Element lock = Kit::BuildIcon("icon-lock").AddClass("scouting-mythic-seg__icon");
    const Element segment = Div("sg of scouting-mythic-seg", {lock, Label("MYTHIC")});
    return Kit::MakePressable(segment).OnClick([] { UiSounds::Play(UiSfx::Denied); });
}

} // namespace

RarityFilter::RarityFilter(Element segments, Element::Action onChosen)
    : _segments(std::move(segments)), _onChosen(std::move(onChosen)) {}

void RarityFilter::Rebuild(std::span<const Rarity> offered) {
    const std::vector<Choice> choices = ChoicesFor(offered);
    if (std::ranges::count(choices, _chosen) == 0)
        Reset();

    _segments.Clear();
    for (const Choice choice : choices)
        Kit::SegmentItem(_segments, Caption(choice)).SetClass("on", choice == _chosen);
    Kit::WireExclusiveActive(_segments.Children(), "on", _lifetime.Guard([this, choices](int index) {
        _chosen = choices[index];
        _onChosen();
    }));
    // Added after the wiring, so that Children() held one segment per entry of choices and the
    // index stays in range.
    _segments.Add(BuildLockedMythicSegment());
    Kit::SpaceSegs(_segments);
}

} // namespace Kestrava::UI::Scouting
