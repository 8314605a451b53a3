/*
 * Drives the modal of the scout's upgrade: the chances now and next, and with them either the
 * running upgrade and its gem skip or the offer to start one for cash. `Refresh` reads the
 * scouting service anew and picks between the two layouts. Both buttons hand the service a payment
 * function and end in `Conclude`, which redraws and raises `OnUpgradeChanged` only on success.
 */
#include "ui/screens/scout_department/scout_department_modal.h"

#include "base/numeric.h"
#include "ui/screens/common/modal_frame.h"
#include "ui/screens/scouting/vocabulary.h"

#include <algorithm>

namespace Kestrava::UI::Scouting {

ScoutDepartmentModal::ScoutDepartmentModal(const Element& overlay, Core::GameRoot& game)
    : _game(game), _overlay(overlay), _chances(overlay.Get("scouting-table-rows")),
      _progress(overlay.Get("scouting-upgrade-progress")), _skipButton(overlay.Get("scouting-skip-upgrade")),
      _upgradeButton(overlay.Get("scouting-upgrade")) {
    MakeDismissible(overlay, overlay.Get("scouting-department-card"), overlay.Get("scouting-dept-close"));
    // An upgrade may end between a refresh and a tap, so each button keeps to its own deal.
    Kit::MakePressable(_upgradeButton).OnClick(_lifetime.Guard([this] { StartUpgrade(); }));
    Kit::MakePressable(_skipButton).OnClick(_lifetime.Guard([this] { SkipUpgrade(); }));
}

void ScoutDepartmentModal::Open() {
    // The texts are drawn before the overlay appears, so what stood there at the last closing is
    // not seen.
    Refresh();
    _overlay.Show();
}

void ScoutDepartmentModal::Refresh() const {
    const ScoutingService& scouting = _game.Scouting();
    const bool isRunning = scouting.IsScoutUpgradeActive();
    const int level = scouting.ScoutLevel();
    // A running upgrade names its own target. Otherwise the next level stops at the maximum, so at
    // the top both columns show the same level and no chance is marked as rising.
    const int nextLevel = isRunning ? scouting.ScoutUpgradeTargetLevel() : std::min(level + 1, Config::ScoutMaxLevel);

    _overlay.Get("scouting-dept-title").SetText(Loc::F("dept_title", level));
    _overlay.Get("scouting-dept-subtitle").SetText(Loc::T("dept_subtitle"));
    _overlay.Get("scouting-table-head-rarity").SetText(Loc::T("scout_col_rarity"));
    _overlay.Get("scouting-table-head-now").SetText(Loc::T("scout_col_now"));
    _overlay.Get("scouting-table-head-next").SetText(Loc::F("lvl_short", nextLevel));
    _chances.Show(level, nextLevel);

    _progress.SetDisplayed(isRunning);
    _skipButton.SetDisplayed(isRunning);
    _upgradeButton.SetDisplayed(!isRunning);
    if (isRunning)
        ShowRunningUpgrade(level, nextLevel);
    else
        ShowUpgradeOffer(level, nextLevel);
}

void ScoutDepartmentModal::ShowRunningUpgrade(int level, int nextLevel) const {
    const ScoutingService& scouting = _game.Scouting();
    // The clamp keeps the bar and the text within 0 to 100. The text rounds down, so a progress of
    // 0.999 still reads 99% and 100% is not announced early.
    const float percent = 100 * Clamp01(scouting.ScoutUpgradeProgress01());
    const std::string timeLeft = Formulas::FormatCountdown(scouting.ScoutUpgradeRemainingSeconds());
    Kit::SetFillPercent(_progress.Get("scouting-upgrade-progress-fill"), percent);
    _progress.Get("scouting-upgrade-progress-status").SetText(Loc::F("scout_upgrade_progress", level, nextLevel));
    _progress.Get("scouting-upgrade-progress-timer").SetText(std::to_string(FloorToInt(percent)) + "% / " + timeLeft);

    const int gems = scouting.CurrentScoutUpgradeSkipGems();
    _skipButton.Get("scouting-skip-label").SetText(Loc::T("scout_upgrade_skip"));
    _skipButton.Get("scouting-skip-price-label").SetText(std::to_string(gems));
    Kit::SetCtaAffordable(_skipButton, _game.State().Gems() >= gems);
}

void ScoutDepartmentModal::ShowUpgradeOffer(int level, int nextLevel) const {
    const bool canGrow = level < Config::ScoutMaxLevel;
    const double cash = _game.State().Cash();
    // At the top level the cost is not asked for. The zero in its place is never read by the
    // player, as the price label is hidden below.
    const double price = canGrow ? _game.Scouting().ScoutUpgradeCost() : 0;
    _upgradeButton.Get("scouting-upgrade-label")
        .SetText(canGrow ? Loc::F("dept_upgrade_to", nextLevel) : Loc::T("dept_max"));
    _upgradeButton.Get("scouting-upgrade-price").SetText(Formulas::FormatNumber(price)).SetDisplayed(canGrow);
    // `canGrow` is tested as well, or the zero price of the top level could pass for one that the
    // player can afford.
    Kit::SetCtaAffordable(_upgradeButton, canGrow && Formulas::CanAffordPrice(cash, price));
    Kit::SetCashProgress(_upgradeButton, cash, price);
}

void ScoutDepartmentModal::StartUpgrade() {
    // The payment goes along as a function that tries to spend the sum it is given. The modal
    // takes no cash on its own, and the sum comes from the service, not from the label on the
    // button.
    const auto pay = [this](double cash) { return _game.State().TrySpendCash(cash); };
    Conclude(_game.Scouting().TryStartScoutUpgrade(pay));
}

void ScoutDepartmentModal::SkipUpgrade() {
    // The gems are likewise named by the service at the moment of the skip. The price shown may be
    // older, since it dates from the last refresh.
    const auto pay = [this](int gems) { return _game.TrySpendGems(gems, Config::GemSources::ScoutUpgradeSkip); };
    Conclude(_game.Scouting().TrySkipScoutUpgrade(pay));
}

void ScoutDepartmentModal::Conclude(bool isAccepted) {
    UiSounds::PlayResult(isAccepted, UiSfx::Buy);
    // A refusal is only heard: the modal stays as it was and no listener is told.
    if (!isAccepted)
        return;
    // The redraw comes before the event, so listeners find the modal in its new state.
    Refresh();
    OnUpgradeChanged.Raise();
}

} // namespace Kestrava::UI::Scouting
