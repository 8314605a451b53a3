/*
 * Shows which income multiplier is on offer or running, and lets a click through only while none
 * is. One Refresh serves ads, shop and language alike, as each can change a label or the active
 * state.
 */
#include "ui/home/header/income_boost_button.h"

#include "base/numeric.h"
#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/kit/design_system_kit.h"

namespace Kestrava::UI::Home {
namespace {

namespace Kit = DesignSystem::DesignSystemKit;
namespace Loc = Settings::Loc;

constexpr int AdBoostMultiplier = 2;

} // namespace

IncomeBoostButton::IncomeBoostButton(const Element& header, Core::GameRoot& game, Element::Action openIncomeX2)
    : _game(game), _button(header.Get("btn-x2")) {
    Kit::MakePressable(_button).OnClick([button = _button, open = std::move(openIncomeX2)] {
        // Read at the moment of the click, so the handler follows the button's current state
        // without being bound again.
        if (!button.HasClass("on"))
            open();
    });
    for (const Event<>* event : {&game.Ads().OnStateChanged, &game.Shop().OnChanged, &Loc::OnChanged})
        _subscriptions += event->Subscribe([this] { Refresh(); });
    Refresh();
}

void IncomeBoostButton::Refresh() const {
    const int tier = _game.Shop().PermIncomeTier();
    const bool isForever = tier > 0;
    // Tiers 0 and 1 both show 2, tier 2 shows 3. The saturating sum keeps a huge tier from
    // overflowing.
    _button.Get("btn-x2-label")
        .SetText(Loc::F("home_income_x2_label", std::max(AdBoostMultiplier, SaturatingSum(tier, 1))));
    _button.Get("btn-x2-active-label")
        .SetText(Loc::T(isForever ? "income_x2_forever_label" : "income_x2_modal_active_label"));
    Kit::SetBtnX2Active(_button, isForever || _game.Ads().IncomeX2Active());
}

} // namespace Kestrava::UI::Home
