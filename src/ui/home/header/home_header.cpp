/*
 * Wires the header's buttons to the actions it is given and keeps its dots and labels current. The
 * wallet, income pill and boost button look after themselves once built; this class handles only
 * the avatar, the daily and task buttons and the texts.
 */
#include "ui/home/header/home_header.h"

#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/home/slot.h"
#include "ui/kit/design_system_kit.h"

namespace Kestrava::UI::Home {

namespace Kit = DesignSystem::DesignSystemKit;
namespace Loc = Settings::Loc;

// The header slot must be filled first, because the three parts after it look up their elements in
// it.
HomeHeader::HomeHeader(const Element& root, Core::GameRoot& game, const Actions& actions)
    : _game(game), _header(FillSlot(root, "header", "HomeHeader")), _wallet(_header, game.State()),
      _incomePill(_header, game, actions.openOfflineCap), _boostButton(_header, game, actions.openIncomeX2) {
    Kit::SetPortrait(_header.Get(".avatar__picture"), "player", Core::Rarity::Rare);
    Kit::MakePressable(_header.Get("avatar")).OnClick(actions.openSettings);
    Kit::MakePressable(_header.Get("btn-daily")).OnClick(actions.openDailyReward);
    Kit::MakePressable(_header.Get("btn-tasks")).OnClick(actions.openTasks);

    _subscriptions += game.Retention().OnChanged.Subscribe([this] { RefreshRetentionIndicators(); });
    _subscriptions += Loc::OnChanged.Subscribe([this] { RefreshTexts(); });
    // The events report only later changes, so the first state is drawn by hand.
    RefreshRetentionIndicators();
    RefreshTexts();
}

void HomeHeader::RefreshRetentionIndicators() const {
    _header.Get("tasks-dot").SetDisplayed(_game.Retention().HasClaimableReward());
    _header.Get("daily-dot").SetDisplayed(_game.Retention().CalendarRewardAvailable());
}

void HomeHeader::RefreshTexts() const {
    _header.Get(".inc__label").SetText(Loc::T("income_per_sec"));
    Kit::SetButtonText(_header.Get("btn-tasks"), Loc::T("tasks_button"));
}

} // namespace Kestrava::UI::Home
