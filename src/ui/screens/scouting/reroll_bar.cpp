/*
 * Shows the time to the next showcase roll and the price of rolling now, and sends a tap to the
 * scouting service with a callback that spends the gems.
 */
#include "ui/screens/scouting/reroll_bar.h"

#include "ui/screens/scouting/vocabulary.h"

namespace Kestrava::UI::Scouting {

RerollBar::RerollBar(const Element& screen, Core::GameRoot& game)
    : _game(game), _timer(screen.Get("scouting-timer")), _button(screen.Get("scouting-refresh")),
      _price(screen.Get("scouting-refresh-label")), _gem(screen.Get(".scouting-refresh-btn__icon")) {
    Kit::MakePressable(_button).OnClick(_lifetime.Guard([this] { Reroll(); }));
}

void RerollBar::Refresh() const {
    const ScoutingService& scouting = _game.Scouting();
    const bool isFree = scouting.FreeRefreshFlag;
    _timer.SetText(Loc::F("reroll_in", Formulas::FormatTimer(scouting.ShowcaseRemainingSec())));
    _gem.SetDisplayed(!isFree);
    _price.SetText(isFree ? Loc::T("free_price") : std::to_string(Config::ShowcaseRefreshGems));
    _button.SetClass("free", isFree);
    // A free reroll is affordable with any balance; otherwise the gems must at least equal the
    // price.
    Kit::SetCtaAffordable(_button, isFree || _game.State().Gems() >= Config::ShowcaseRefreshGems);
}

void RerollBar::Reroll() {
    const auto pay = [this](int gems) { return _game.TrySpendGems(gems, Config::GemSources::ShowcaseRefresh); };
    // Nothing is redrawn here; the bar changes when its owner next calls Refresh.
    UiSounds::PlayResult(_game.Scouting().TryInstantRefresh(pay), UiSfx::Buy);
}

} // namespace Kestrava::UI::Scouting
