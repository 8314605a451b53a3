/*
 * Holds the scout's level, the running upgrade, the frozen cost of the next one and two markers
 * for telling the player about a new level. The queries work from this state and the clock. Expiry
 * takes effect only through a call that completes the upgrade, so the owner has to make one
 * regularly.
 */
#pragma once

#include "core/game_clock.h"
#include "core/save_data.h"
#include "meta/scouting/scouting_context.h"
#include "meta/scouting/scouting_events.h"
#include <cstdint>
#include <optional>
#include <string_view>

namespace Kestrava::Scouting {

/// The scout's level and its timed upgrade, which runs on the wall clock and so goes on while the game is closed.
class ScoutDepartment {
public:
    ScoutDepartment(const ScoutingContext& context, ScoutingEvents& events, const Core::IGameClock& clock)
        : _context(context), _events(events), _clock(clock) {}

    int Level() const { return _level; }
    bool IsUpgrading() const { return _upgrade.active; }
    int TargetLevel() const { return _upgrade.targetLevel; }
    std::int64_t RemainingSeconds() const;
    float Progress01() const;
    int SkipGems() const;

    void EnsureCostFrozen();
    // Not const, because it may freeze the cost first.
    double UpgradeCost();
    bool CanAffordUpgrade(double cash);
    bool TryStartUpgrade(const CashSpender& trySpendCash);
    bool TrySkipUpgrade(const GemSpender& trySpendGems);
    bool TryCompleteExpiredUpgrade();

    int UnseenLevel() const { return _unseenLevel; }
    int PendingToastLevel() const { return _pendingToastLevel; }
    bool TryAcknowledgeUpgrade();
    std::optional<int> TryConsumeToast();

    void WriteTo(Core::SaveData::ScoutingBlock& block) const;
    void ReadFrom(const Core::SaveData::ScoutingBlock& block);

private:
    bool IsAtMaxLevel() const;
    void FreezeCost();
    void CompleteUpgrade(std::string_view completionType);

    const ScoutingContext& _context;
    ScoutingEvents& _events;
    const Core::IGameClock& _clock;
    int _level = 1;
    Core::SaveData::ScoutUpgradeProgress _upgrade;
    double _frozenCost = 0;
    // The level that _frozenCost was computed for. Levels start at 1, so 0 matches none and forces
    // a first computation.
    int _frozenCostLevel = 0;
    // 0 when there is nothing to show, as for _pendingToastLevel. CompleteUpgrade sets both to the
    // level reached.
    int _unseenLevel = 0;
    int _pendingToastLevel = 0;
};

} // namespace Kestrava::Scouting
