#pragma once

#include "core/game_clock.h"
#include "core/game_config.h"
#include "core/game_state.h"
#include "core/save_data.h"
#include <cstdint>
#include <functional>

namespace Kestrava::OfflineFlow {

/// One absence, and how much of it earns.
struct OfflineDuration {
    std::int64_t elapsedSeconds = 0;
    std::int64_t bankedSeconds = 0;

    OfflineDuration() = default;
    OfflineDuration(std::int64_t elapsed, std::int64_t capSeconds);

    /// Time past the cap, which earned nothing.
    std::int64_t BankFullSeconds() const { return elapsedSeconds - bankedSeconds; }
    bool IsCapped() const { return BankFullSeconds() > 0; }
};

/// The cash that the fighter earns while the player is away, and the upgrades of its cap.
class OfflineService {
public:
    OfflineService(Core::SaveData& save, const Core::IGameClock& clock) : _save(save), _clock(clock) {}

    bool HadSaveOnLoad = false;
    std::function<bool()> NoAdsPlusProvider = [] { return false; };

    /// Notes the departure, from which the next bank is measured.
    void WriteSnapshot(double passiveRateNoAdPerMin);
    /// Begins a return. Call it before the ads gate learns of the time away, which uses up the boost that counts here.
    void ComputeOnLoad();
    /// Measures the same absence again, after the cap has changed.
    void RecomputeCurrentBank();
    /// The cash to pay; 0 from the second call of a return on.
    double Collect(bool x2);

    OfflineDuration Duration() const { return _duration; }
    /// Before any doubling. It keeps its value after `Collect`, for display.
    double Bank() const { return _bank; }
    bool Collected() const { return _collected; }
    bool ShouldShowReturnScreen() const;

    int CapUpgradeLevel() const;
    bool CanUpgradeCap() const;
    /// All zero when none is left.
    Core::GameConfig::OfflineCapUpgrade NextCapUpgrade() const;
    int CapHours() const;
    std::int64_t CapSeconds() const;
    bool CanAffordCapUpgrade(const Core::GameState& state) const;
    bool TryBuyCapUpgrade(Core::GameState& state);

private:
    void ComputeBank(std::int64_t elapsedSeconds);

    Core::SaveData& _save;
    const Core::IGameClock& _clock;
    OfflineDuration _duration;
    double _bank = 0;
    double _incomeX2RemainingAtDepartureSec = 0;
    bool _collected = false;
};

} // namespace Kestrava::OfflineFlow
