/*
 * Runs the scout's upgrade from payment to the new level. TryStartUpgrade charges a frozen cost
 * and stamps a completion time, and the upgrade then ends by timer or by gems. Both ways go
 * through CompleteUpgrade, which raises the level, freezes the next cost and tells the listeners.
 * Nothing here counts down: the time left is worked out from the clock at each call, so an expired
 * upgrade stays active until TryCompleteExpiredUpgrade runs.
 */
#include "meta/scouting/scout_department.h"

#include "base/numeric.h"
#include "core/economy_formulas.h"
#include "core/game_config.h"
#include "meta/elapsed_time.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace Kestrava::Scouting {

namespace {

using Core::GameConfig::ScoutMaxLevel;

constexpr std::string_view ByTimer = "timer";
constexpr std::string_view ByGems = "gems";

// Checks an upgrade from a save. One that skips a level, passes the last level or lacks a duration
// or gem price is rejected, and ReadFrom then starts with no upgrade.
bool LeadsToNextLevel(const Core::SaveData::ScoutUpgradeProgress& upgrade, int level) {
    return upgrade.active && upgrade.targetLevel == level + 1 && upgrade.targetLevel <= ScoutMaxLevel &&
           upgrade.completionUtc > 0 && upgrade.fullDurationSec > 0 && upgrade.fullSkipGems > 0;
}

} // namespace

std::int64_t ScoutDepartment::RemainingSeconds() const {
    if (!_upgrade.active) {
        return 0;
    }
    // A clock that went back, or a stamp from a damaged save, must not make the wait longer than the upgrade.
    const std::int64_t left = SecondsBetween(_clock.UtcNowSeconds(), _upgrade.completionUtc);
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp<std::int64_t>(left, 0, std::max<std::int64_t>(0, _upgrade.fullDurationSec));
}

float ScoutDepartment::Progress01() const {
    if (!_upgrade.active || _upgrade.fullDurationSec <= 0) {
        return 0;
    }
    return std::clamp(1 - static_cast<float>(RemainingSeconds()) / static_cast<float>(_upgrade.fullDurationSec), 0.0f,
                      1.0f);
}

// The price shrinks with the time left and is rounded up, at least 1 while any time remains. With
// 50 gems for 600 seconds, 90 seconds left cost 7.5, so 8.
int ScoutDepartment::SkipGems() const {
    const auto remaining = static_cast<double>(RemainingSeconds());
    if (remaining <= 0) {
        return 0;
    }
    const double fullDuration = std::max(1.0, static_cast<double>(_upgrade.fullDurationSec));
    return std::max(1, SaturatingCast<int>(std::ceil(remaining * _upgrade.fullSkipGems / fullDuration)));
}

void ScoutDepartment::EnsureCostFrozen() {
    // Written as a negation so that a NaN cost from a save is also replaced.
    if (_frozenCostLevel != _level || !(_frozenCost > 0)) {
        FreezeCost();
    }
}

double ScoutDepartment::UpgradeCost() {
    EnsureCostFrozen();
    return IsAtMaxLevel() ? 0 : _frozenCost;
}

bool ScoutDepartment::CanAffordUpgrade(double cash) {
    return !IsUpgrading() && Core::EconomyFormulas::CanAffordPrice(cash, UpgradeCost());
}

bool ScoutDepartment::TryStartUpgrade(const CashSpender& trySpendCash) {
    // An upgrade whose time has run out must finish first, or it would block this one and the row
    // and cost would belong to the old level.
    TryCompleteExpiredUpgrade();
    if (IsAtMaxLevel() || IsUpgrading()) {
        return false;
    }
    // Row 0 is the upgrade from level 1.
    const auto& row = Core::GameConfig::ScoutUpgrades[_level - 1];
    const double cost = UpgradeCost();
    if (!trySpendCash(cost)) {
        return false;
    }
    _upgrade = {.active = true,
                .targetLevel = row.TargetLevel,
                .completionUtc = _clock.UtcNowSeconds() + row.DurationSeconds,
                .fullDurationSec = row.DurationSeconds,
                .fullSkipGems = row.FullSkipGems};
    // Raised before a zero-length upgrade completes, so listeners hear of the start before the
    // end.
    _events.OnScoutUpgradeStarted.Raise(
        {_level, row.TargetLevel, cost, row.PriceIncomeMinutes, row.DurationSeconds, row.FullSkipGems});
    if (row.DurationSeconds == 0) {
        CompleteUpgrade(ByTimer);
    }
    return true;
}

bool ScoutDepartment::TrySkipUpgrade(const GemSpender& trySpendGems) {
    // Once the time is up the upgrade completes without charging gems, and the call still
    // succeeds.
    if (TryCompleteExpiredUpgrade()) {
        return true;
    }
    const std::int64_t remaining = RemainingSeconds();
    // Captured before payment, so the event reports the amount charged. CompleteUpgrade empties
    // _upgrade, after which these values would be lost.
    const ScoutUpgradeSkipped skip{.targetLevel = _upgrade.targetLevel,
                                   .fullDurationSec = _upgrade.fullDurationSec,
                                   .remainingSec = remaining,
                                   .elapsedSec = std::max<std::int64_t>(0, _upgrade.fullDurationSec - remaining),
                                   .gemsSpent = SkipGems()};
    if (!IsUpgrading() || !trySpendGems(skip.gemsSpent)) {
        return false;
    }
    _events.OnScoutUpgradeSkipped.Raise(skip);
    CompleteUpgrade(ByGems);
    return true;
}

bool ScoutDepartment::TryCompleteExpiredUpgrade() {
    if (!IsUpgrading() || RemainingSeconds() > 0) {
        return false;
    }
    CompleteUpgrade(ByTimer);
    return true;
}

// True once for each completed upgrade. The toast has its own marker, so clearing one leaves the
// other.
bool ScoutDepartment::TryAcknowledgeUpgrade() {
    return std::exchange(_unseenLevel, 0) > 0;
}

std::optional<int> ScoutDepartment::TryConsumeToast() {
    const int level = std::exchange(_pendingToastLevel, 0);
    return level > 0 ? std::optional(level) : std::nullopt;
}

void ScoutDepartment::WriteTo(Core::SaveData::ScoutingBlock& block) const {
    block.scoutLevel = _level;
    block.unseenScoutUpgradeLevel = _unseenLevel;
    block.pendingScoutUpgradeToastLevel = _pendingToastLevel;
    block.scoutUpgrade = _upgrade;
    block.scoutUpgradeCost = _frozenCost;
    block.scoutUpgradeCostLevel = _frozenCostLevel;
}

void ScoutDepartment::ReadFrom(const Core::SaveData::ScoutingBlock& block) {
    // The level comes first, because the checks below measure against it.
    _level = std::clamp(block.scoutLevel, 1, ScoutMaxLevel);
    _unseenLevel = std::clamp(block.unseenScoutUpgradeLevel, 0, _level);
    _pendingToastLevel = std::clamp(block.pendingScoutUpgradeToastLevel, 0, _level);
    _upgrade =
        LeadsToNextLevel(block.scoutUpgrade, _level) ? block.scoutUpgrade : Core::SaveData::ScoutUpgradeProgress{};
    // Taken as saved: EnsureCostFrozen replaces it if it is not positive or belongs to another
    // level.
    _frozenCost = block.scoutUpgradeCost;
    _frozenCostLevel = block.scoutUpgradeCostLevel;
}

bool ScoutDepartment::IsAtMaxLevel() const {
    return _level >= ScoutMaxLevel;
}

void ScoutDepartment::FreezeCost() {
    if (IsAtMaxLevel()) {
        return;
    }
    const double minutes = Core::EconomyFormulas::ScoutUpgradeCostMinutes(_level - 1);
    // Uses the income of this moment: 30 minutes at 200 a minute cost 6000, however much the
    // income grows before the player pays.
    _frozenCost = Core::EconomyFormulas::CeilingEconomyValue(
        Core::EconomyFormulas::SaturatingMultiply(minutes, _context.incomePerMinute()));
    _frozenCostLevel = _level;
}

void ScoutDepartment::CompleteUpgrade(std::string_view completionType) {
    if (!IsUpgrading()) {
        return;
    }
    // Emptied before any event is raised, so listeners see no upgrade running and a nested call
    // returns at the check above.
    const auto upgrade = std::exchange(_upgrade, {});
    const std::int64_t startedUtc = upgrade.completionUtc - upgrade.fullDurationSec;
    // The real time taken, not the planned one. Skipping a 600 second upgrade after 90 gives 90,
    // and one noticed 1000 seconds after its start gives 1000.
    const ScoutUpgradeCompleted completed{
        std::min(ScoutMaxLevel, upgrade.targetLevel), std::string(completionType),
        std::max<std::int64_t>(0, SecondsBetween(startedUtc, _clock.UtcNowSeconds()))};
    _level = _unseenLevel = _pendingToastLevel = completed.targetLevel;
    // Needs the new _level, and precedes the events so that listeners can read the next cost.
    FreezeCost();
    _events.OnScoutLevelChanged.Raise(completed.targetLevel);
    _events.OnScoutUpgradeCompleted.Raise(completed);
}

} // namespace Kestrava::Scouting
