/*
 * Shows one fighter's health and threats on elements found once at construction. The bar's width
 * follows the condition and the text follows the hit points, so the two come from separate inputs.
 * The threat badge appears only when at least one threat reaches the lowest floor, and the worse
 * of the two sets its look.
 */
#include "ui/home/fight_display/health_gauge.h"

#include "base/numeric.h"
#include "base/text.h"
#include "core/config/stage.h"
#include "core/economy/display.h"
#include "ui/kit/design_tokens.h"

namespace Kestrava::UI::Home {
namespace {

constexpr float ConditionDangerFloor = 0.25f;
constexpr float ThreatShownFloor = Core::GameConfig::FightHudMediumThreatThreshold;
constexpr float ThreatSeriousFloor = Core::GameConfig::FightHudWarningThreshold;
constexpr float ThreatCriticalFloor = Core::GameConfig::FightHudDangerThreshold;

/// Rounded up, so that a fighter who still stands never shows 0.
std::string FormatHp(double hp, double maxHp) {
    using Core::EconomyFormulas::FormatNumber;
    // Health below 0 counts as 0 and the maximum is at least 1. With 0.2 of 100 left, the numbers
    // formatted are 1 and 100.
    return FormatNumber(std::ceil(std::max(hp, 0.0))) + "/" + FormatNumber(std::ceil(std::max(maxHp, 1.0)));
}

// A threat of 0.456 under the tag "KO" reads "KO 46%".
std::string FormatThreat(std::string_view tag, float threat) {
    return std::string(tag) + " " + std::to_string(RoundToInt(100 * threat)) + "%";
}

// The highest floor is tested first, and a threat exactly on a floor already takes that floor's
// colour.
Color ThreatColor(float threat) {
    if (threat >= ThreatCriticalFloor)
        return Core::DesignTokens::Danger;
    return threat >= ThreatSeriousFloor ? Core::DesignTokens::Gold : Core::DesignTokens::FightZoneTextMain;
}

} // namespace

HealthGauge::HealthGauge(const Element& bar, Element threatLabel)
    : _fill(bar.Get(".hpl__fill")), _value(bar.Get(".hpl__value")), _threat(std::move(threatLabel)) {}

void HealthGauge::ShowHealth(float condition, double hp, double maxHp) const {
    _value.SetText(FormatHp(hp, maxHp));
    // The floor is inclusive: at 0.25 the bar is 25% wide and already marked low.
    _fill.SetWidth(Percent(100 * Clamp01(condition))).SetClass("low", condition <= ConditionDangerFloor);
}

void HealthGauge::ShowThreats(float knockout, float submission) const {
    std::vector<std::string> threats;
    if (knockout >= ThreatShownFloor)
        threats.push_back(FormatThreat("KO", knockout));
    if (submission >= ThreatShownFloor)
        threats.push_back(FormatThreat("SUB", submission));
    _threat.SetDisplayed(!threats.empty());
    // The hidden badge keeps its old text and classes; they are all rewritten before it is seen
    // again.
    if (threats.empty())
        return;
    const float worst = std::max(knockout, submission);
    // Each threat on a line of its own: the badge stays narrow, clear of the middle of the court.
    _threat.SetText(Join(threats, "\n"))
        .SetColor(ThreatColor(worst))
        .SetClass("threat--serious", worst >= ThreatSeriousFloor)
        .SetClass("threat--critical", worst >= ThreatCriticalFloor);
}

} // namespace Kestrava::UI::Home
