/*
 * Draws the savings towards a price as a bar inside the button's visual. `SetCashProgress` sets
 * the target on each refresh, and a repeating task moves the shown fraction towards it, pausing
 * once it arrives. The bar and its state are made on the first call and found again by name on
 * later ones.
 */
#include "ui/kit/controls/cash_progress.h"

#include "base/numeric.h"
#include "core/economy_formulas.h"

#include <algorithm>
#include <utility>

namespace Kestrava::UI::DesignSystem::DesignSystemKit {
namespace {

constexpr std::string_view FillName = "cash-progress-fill";
/// Button widths a second.
constexpr double CashProgressFillSpeed = 4;
/// A glide moves as if each of its steps took between these two times, in seconds.
constexpr double ShortestStep = 0.016;
// After a stall of half a second the fill still moves by at most 4 * 0.05, a fifth of the width.
constexpr double LongestStep = 0.05;
// A tenth of a percent of the width; `Settle` then closes the rest.
constexpr double CloseEnough = 0.001;

/// Kept as its fill's user data.
struct CashProgressState {
    double displayedFraction = 0;
    double targetFraction = 0;
    double lastTime = 0;
    // Whether the last call showed the fill, not whether the state was ever set up.
    bool initialized = false;
    ScheduledTask glide;

    bool HasArrived() const { return std::abs(targetFraction - displayedFraction) <= CloseEnough; }
};

void ShowFraction(const Element& fill, CashProgressState& state, double fraction) {
    state.displayedFraction = fraction;
    fill.SetWidth(Percent(static_cast<float>(100 * fraction)));
}

// Lands exactly on the target and stops the task, so a resting bar costs no ticks.
void Settle(const Element& fill, CashProgressState& state) {
    ShowFraction(fill, state, state.targetFraction);
    state.glide.Pause();
}

void TickCashProgress(const Element& fill) {
    CashProgressState& state = *fill.UserData<CashProgressState>();
    const double reach = CashProgressFillSpeed * std::clamp(fill.Now() - state.lastTime, ShortestStep, LongestStep);
    // Clamped on both sides, so the fill can shrink as well as grow and never passes its target. A
    // step of 0.016 s reaches 0.064.
    const double move = std::clamp(state.targetFraction - state.displayedFraction, -reach, reach);
    state.lastTime = fill.Now();
    ShowFraction(fill, state, state.displayedFraction + move);
    if (state.HasArrived())
        Settle(fill, state);
}

Element FillOf(const Element& visual) {
    if (const Element first = visual.Child(0); first.Name() == FillName)
        return first;
    // First among the children, which is where the check above looks for it and which puts it
    // beneath the button's contents.
    const Element fill = visual.AddClass("cash-progress-host").Insert(0, Div(FillName).SetName(FillName));
    return fill.SetUserData(
        CashProgressState{.glide = fill.ScheduleEvery(FrameMs, [fill] { TickCashProgress(fill); })});
}

} // namespace

void SetCashProgress(const Element& button, double cash, double price) {
    // Without a visual nothing happens, so `MakePressable` must come first.
    const Element visual = button.Find(".pressable__visual");
    if (!visual)
        return;
    const Element fill = FillOf(visual);
    CashProgressState& state = *fill.UserData<CashProgressState>();
    // The test of the price comes first and also guards the division below.
    const bool isSavingUp = price > 0 && !Core::EconomyFormulas::CanAffordPrice(cash, price);
    const bool wasShown = std::exchange(state.initialized, isSavingUp);
    fill.SetDisplayed(isSavingUp);
    state.targetFraction = isSavingUp ? Clamp01(cash / price) : 0;
    // A fill that was hidden appears at its value at once instead of gliding up from 0; only one
    // already on show glides.
    if (isSavingUp && wasShown && !state.HasArrived()) {
        // The time spent paused must not count as part of the first step.
        state.lastTime = fill.Now();
        state.glide.Resume();
    } else {
        Settle(fill, state);
    }
}

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
