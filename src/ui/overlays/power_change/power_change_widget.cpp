/*
 * Runs an overlay that follows the fight screen from a panel of its own. Create builds the object
 * and hands the widget out only if its elements are complete. Subscriptions feed power changes to
 * the pop-up and language changes to the banners, while the title and rematch flags are set from
 * outside. Each Update places the overlay by its anchors, then advances the pop-up.
 */
#include "ui/overlays/power_change/power_change_widget.h"

#include "base/log.h"
#include "core/game_config.h"
#include "core/game_state.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_document.h"
#include "ui/kit/canvas/ui_kit.h"
#include "ui/kit/texts/ui_texts.h"

#include <utility>

namespace Kestrava::UI {

namespace Fx = Core::GameConfig::PowerChangeFx;

PowerChangeWidget* PowerChangeWidget::Create(Engine::Scene& scene, Engine::PanelSettings panelSettings,
                                             Core::GameState& state, const Element& fightScreen,
                                             const Element& fightStatusHeader, const Element& fightCourt) {
    // Checked before anything is created, so this failure leaves nothing in the scene.
    if (!fightScreen || !fightStatusHeader || !fightCourt) {
        Log::Error("PowerChangeWidget: не найдены экран боя, его шапка, арена или GameState.");
        return nullptr;
    }
    // The settings are a copy, so the home screen's order is untouched. The rest stays equal
    // because BoxOnStage subtracts positions across the two panels without converting scale.
    panelSettings.sortingOrder = static_cast<int>(Fx::SortingOrder);
    Engine::GameObject& object = scene.CreateObject("PowerChangeWidgetUI");
    const Element document = object.AddComponent<Engine::UiDocument>(panelSettings).Root();
    const bool hasDocument = document.AddDocument("PowerChangeWidget");
    auto& widget =
        object.AddComponent<PowerChangeWidget>(document, state, Anchors{fightScreen, fightStatusHeader, fightCourt});
    if (widget.IsComplete())
        return &widget;
    Log::Error(hasDocument ? "PowerChangeWidget: разметка виджета неполная."
                           : "PowerChangeWidget: документ PowerChangeWidget не найден.");
    // The constructor has already subscribed handlers that capture the widget, so they must be
    // dropped along with the object.
    widget.Dispose();
    return nullptr;
}

// The other elements are looked up inside _stage, which must therefore stay declared before them.
// The pop-up starts from the current power, so the opening value does not count as a change.
PowerChangeWidget::PowerChangeWidget(const Element& document, Core::GameState& state, Anchors anchors)
    : _anchors(std::move(anchors)), _stage(document.Find("power-change-stage")),
      _safeArea(_stage.Find("power-change-safe-area")), _popup(_stage, state.Power()),
      _titleBanner(_stage.Find("title-fight-banner"), _stage.Find("title-fight-label")),
      _rematchBanner(_stage.Find("rematch-banner"), _stage.Find("rematch-banner-label")) {
    _subscriptions += state.OnPowerChanged.Subscribe([this, &state] { _popup.ShowChangeTo(state.Power()); });
    _subscriptions += Settings::Loc::OnChanged.Subscribe([this] { RefreshTexts(); });
}

void PowerChangeWidget::SetTitleFight(bool active) {
    // Stores the new flag and compares the old one, so a repeated call does not restart the
    // banner.
    if (std::exchange(_isTitleFight, active) == active)
        return;
    if (active)
        _titleBanner.Play();
    else
        _titleBanner.Hide();
}

void PowerChangeWidget::SetRematch(bool active) {
    // Reads the title flag, so within one refresh call SetTitleFight first. Clearing the mark lets
    // a rematch that is still active play once the title fight is over.
    if (!active || _isTitleFight) {
        _rematchBannerShown = false;
        _rematchBanner.Hide();
    } else if (!_rematchBannerShown && _anchors.fightScreen.IsShown()) {
        // Marked only when it really plays: while the fight screen is hidden the mark stays down,
        // and a later call tries again.
        _rematchBannerShown = true;
        _rematchBanner.Play();
    }
}

void PowerChangeWidget::Dispose() {
    _subscriptions.Clear();
    GetObject().Destroy();
}

bool PowerChangeWidget::IsComplete() const {
    return _safeArea && _popup.IsComplete() && _titleBanner.IsComplete() && _rematchBanner.IsComplete();
}

// Elements within the stage ignore the pointer, so presses reach the screen beneath.
void PowerChangeWidget::Awake() {
    for (const Element& element : _stage.FindAll("*"))
        element.SetPickable(false);
    RefreshTexts();
    PlaceOnFightScreen();
}

void PowerChangeWidget::Update() {
    PlaceOnFightScreen();
    // Unscaled time keeps the pop-up moving when game time is slowed or stopped.
    _popup.Advance(GetTime().UnscaledDelta());
}

void PowerChangeWidget::RefreshTexts() const {
    _titleBanner.SetText(MetaUI::UiTexts::TitleBanner());
    _rematchBanner.SetText(MetaUI::UiTexts::RematchBanner());
}

void PowerChangeWidget::PlaceOnFightScreen() const {
    // Comes before the early return, so the overlay still hides when the anchors have no size.
    _stage.SetDisplayed(_anchors.fightScreen.IsShown());
    const Box screen = BoxOnStage(_anchors.fightScreen);
    const Box header = BoxOnStage(_anchors.fightStatusHeader);
    if (screen.IsEmpty() || header.IsEmpty())
        return;
    // The unused width is split between both sides: a width of 1000 at a ratio of 0.9 leaves 50 on
    // each.
    const float side = screen.Width() * (1 - Fx::FightScreenWidthRatio) / 2;
    const Box area{screen.left + side, header.bottom + Fx::FightScreenMargin, screen.right - side, screen.bottom};
    UiKit::Place(_safeArea, area);

    const Box court = BoxOnStage(_anchors.fightCourt);
    // Until both have a size, the banners keep their last place.
    if (_stage.Height() > 0 && court.Width() > 0) {
        _titleBanner.PlaceOver(court, _stage.Height());
        _rematchBanner.PlaceOver(court, _stage.Height());
    }
}

// An anchor at 120 with the stage at 20 lands at 100.
Box PowerChangeWidget::BoxOnStage(const Element& anchor) const {
    return anchor.PanelBox().Moved(-_stage.PanelBox().Position());
}

} // namespace Kestrava::UI
