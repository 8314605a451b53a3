/*
 * Turns the time between a departure and the next load into cash. Leaving stores a time stamp and
 * an income rate in the save. Loading measures the absence against the clock, cuts it to the cap
 * and prices the banked part at the stored rate. The result stays in the service and is paid out
 * once per load. Buying a cap upgrade leaves the current bank as it is until it is recomputed.
 */
#include "meta/offline/offline_service.h"

#include "core/economy_formulas.h"
#include "meta/elapsed_time.h"
#include <algorithm>

namespace Kestrava::OfflineFlow {

namespace {

using Core::EconomyFormulas::SaturatingMultiply;
using Core::GameConfig::OfflineCapUpgrades;

constexpr int CapUpgradeCount = static_cast<int>(OfflineCapUpgrades.size());

} // namespace

// `elapsedSeconds` is declared first, so it is already set when the clamp reads it. A clock set
// back gives a negative time, which counts as 0; this also keeps the clamp's upper bound from
// falling below its lower one.
OfflineDuration::OfflineDuration(std::int64_t elapsed, std::int64_t capSeconds)
    : elapsedSeconds(std::max<std::int64_t>(0, elapsed)),
      bankedSeconds(std::clamp<std::int64_t>(capSeconds, 0, elapsedSeconds)) {}

void OfflineService::WriteSnapshot(double passiveRateNoAdPerMin) {
    _save.service.lastSeenUtc = _clock.UtcNowSeconds();
    _save.service.passiveRateSnapshotPerMin = Core::EconomyFormulas::ClampEconomyValue(passiveRateNoAdPerMin);
}

void OfflineService::ComputeOnLoad() {
    // The ad boost does not stack with a permanent income tier.
    const bool boostCounts = _save.monetization.permIncomeTier == 0;
    // `ComputeBank` reads this, so it has to be set first. A later recompute uses the same value.
    _incomeX2RemainingAtDepartureSec = boostCounts ? std::max(0.0f, _save.ads.incomeX2RemainingSec) : 0;
    const std::int64_t lastSeenUtc = _save.service.lastSeenUtc;
    // Without a departure stamp the absence is 0, not all the time since the epoch.
    ComputeBank(lastSeenUtc > 0 ? SecondsBetween(lastSeenUtc, _clock.UtcNowSeconds()) : 0);
    _collected = false;
}

void OfflineService::RecomputeCurrentBank() {
    // Keeps the elapsed time found on load instead of asking the clock again, so time spent since
    // then earns nothing here.
    ComputeBank(_duration.elapsedSeconds);
}

double OfflineService::Collect(bool x2) {
    if (_collected) {
        return 0;
    }
    _collected = true;
    return x2 ? SaturatingMultiply(_bank, 2) : _bank;
}

bool OfflineService::ShouldShowReturnScreen() const {
    return HadSaveOnLoad && !_collected && _duration.elapsedSeconds >= Core::GameConfig::ReturnScreenMinOfflineSec &&
           _bank > 0;
}

int OfflineService::CapUpgradeLevel() const {
    return std::clamp(_save.monetization.offlineCapUpgradeLevel, 0, CapUpgradeCount);
}

bool OfflineService::CanUpgradeCap() const {
    return CapUpgradeLevel() < CapUpgradeCount;
}

Core::GameConfig::OfflineCapUpgrade OfflineService::NextCapUpgrade() const {
    return CanUpgradeCap() ? OfflineCapUpgrades[CapUpgradeLevel()] : Core::GameConfig::OfflineCapUpgrade{};
}

int OfflineService::CapHours() const {
    int hours =
        Core::GameConfig::OfflineCapHours + (NoAdsPlusProvider() ? Core::GameConfig::NoAdsPlusExtraCapHours : 0);
    // Extra hours add up: level 2 gets those of entries 0 and 1.
    for (int level = 0; level < CapUpgradeLevel(); ++level) {
        hours += OfflineCapUpgrades[level].ExtraHours;
    }
    return hours;
}

std::int64_t OfflineService::CapSeconds() const {
    return CapHours() * SecondsPerHour;
}

bool OfflineService::CanAffordCapUpgrade(const Core::GameState& state) const {
    const auto upgrade = NextCapUpgrade();
    // When no upgrade is left both costs are 0, which an empty purse could pay, so the level is
    // tested as well.
    return CanUpgradeCap() &&
           (upgrade.CashCost > 0 ? state.Cash() >= upgrade.CashCost : state.Gems() >= upgrade.GemCost);
}

bool OfflineService::TryBuyCapUpgrade(Core::GameState& state) {
    if (!CanUpgradeCap()) {
        return false;
    }
    const auto upgrade = NextCapUpgrade();
    // A cash cost of 0 marks an upgrade that is priced in gems.
    const bool paid = upgrade.CashCost > 0
                          ? state.TrySpendCash(upgrade.CashCost)
                          : state.TrySpendGems(upgrade.GemCost, Core::GameConfig::GemSources::OfflineCapUpgrade);
    if (paid) {
        _save.monetization.offlineCapUpgradeLevel = CapUpgradeLevel() + 1;
    }
    return paid;
}

void OfflineService::ComputeBank(std::int64_t elapsedSeconds) {
    _duration = OfflineDuration(elapsedSeconds, CapSeconds());
    // Two banked hours with 1800 boosted seconds give (1800 + 7200) / 60 = 150 minutes. The
    // minimum keeps a boost from counting beyond the banked time.
    const auto banked = static_cast<double>(_duration.bankedSeconds);
    // The departure rate leaves the boost out, so boosted seconds count twice.
    const double earningMinutes = (std::min(banked, _incomeX2RemainingAtDepartureSec) + banked) / 60;
    _bank = SaturatingMultiply(SaturatingMultiply(earningMinutes, _save.service.passiveRateSnapshotPerMin),
                               Core::GameConfig::OfflineEfficiency);
}

} // namespace Kestrava::OfflineFlow
