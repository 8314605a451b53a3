/*
 * Turns cash above a reserve into upgrades, one purchase per step. Spend repeats BuyOnce, which
 * picks a strategy from the profile's policy and the current board; a strategy answers false when
 * it can't buy or prefers to wait, and that ends the spending. The cached lowest price lets Spend
 * stop early, and handlers on the state's purchase events keep it current.
 */
#include "balance_sim/bot/upgrade_buyer.h"
#include "core/economy_formulas.h"
#include <algorithm>
#include <optional>

namespace Kestrava::BalanceSim {

namespace {

using Core::SkillType;
using Core::GameConfig::IncomeLineCount;

constexpr double MinIncomeBias = 0.1;
constexpr double MinSkillCost = 1e-9;

} // namespace

// The handlers capture this object's address, so a buyer has to stay where it was built for as
// long as they are subscribed.
UpgradeBuyer::UpgradeBuyer(Core::GameState& state, const Career::CareerService& career, const SimProfile& profile)
    : _state(state), _career(career), _profile(profile) {
    _priceChanges += state.OnSkillBought.Subscribe([this] { NoteLowestPrice(); });
    _priceChanges += state.OnIncomeBought.Subscribe([this] { NoteLowestPrice(); });
    NoteLowestPrice();
}

void UpgradeBuyer::Spend(double reserve) {
    while (_state.Cash() - reserve >= _lowestPrice && BuyOnce(reserve)) {
    }
}

// SkillsOnly is tested first, so incomeFirstUntilBoard has no effect on it. For the other
// policies, boards below that number put income first, whatever the policy says.
bool UpgradeBuyer::BuyOnce(double reserve) {
    const double budget = _state.Cash() - reserve;
    const PurchasePolicy policy = _profile.purchases;
    if (policy == PurchasePolicy::SkillsOnly) {
        return BuyCheapestSkill(budget);
    }
    if (policy == PurchasePolicy::IncomeFirstWithinPayback || _career.GlobalBoard() < _profile.incomeFirstUntilBoard) {
        return BuyIncomeWithinPayback(budget) || BuyCheapestSkill(budget);
    }
    return policy == PurchasePolicy::CheapestFirst ? BuyCheapest(budget)
                                                   : BuyBestValue(budget, policy == PurchasePolicy::SaveForBestValue);
}

bool UpgradeBuyer::BuyCheapestSkill(double budget) {
    const SkillType skill = CheapestSkill();
    return _state.GetSkillCost(skill) <= budget && _state.TryBuySkill(skill);
}

// Picks the affordable line that earns its cost back soonest. A cost of 600 at 2 per second takes
// 300 seconds, which passes a cap of 300 but not one of 299. While income is locked the loop
// doesn't run and the answer is false.
bool UpgradeBuyer::BuyIncomeWithinPayback(double budget) {
    std::optional<int> best;
    double bestPaybackSec = 0;
    for (int line = 0; IncomeUnlocked() && line < IncomeLineCount; ++line) {
        const double cost = _state.GetIncomeCost(line);
        if (cost > budget) {
            continue;
        }
        const double paybackSec = cost / Core::EconomyFormulas::IncomeUpgradeRatePerSec(line, _career.GlobalBoard());
        if (paybackSec <= _profile.incomePaybackCapSec && (!best || paybackSec < bestPaybackSec)) {
            best = line;
            bestPaybackSec = paybackSec;
        }
    }
    return best && _state.TryBuyIncome(*best);
}

bool UpgradeBuyer::BuyCheapest(double budget) {
    // A preferred line that is out of reach is waited for, even when a skill could be bought now.
    if (const int line = CheapestLine(); PrefersLine(line, CheapestSkill())) {
        return _state.GetIncomeCost(line) <= budget && _state.TryBuyIncome(line);
    }
    return BuyCheapestSkill(budget);
}

bool UpgradeBuyer::BuyBestValue(double budget, bool save) {
    // Power gained per unit of cash: 10 power for 50 (0.2) beats 30 power for 200 (0.15). Without
    // saving, a skill over budget counts as 0 and drops out; with saving it can still win, and the
    // last check then refuses to buy until the cash is there.
    const auto value = [&](SkillType skill) {
        const double cost = _state.GetSkillCost(skill);
        return save || cost <= budget ? _state.GetSkillPowerDelta(skill) / std::max(MinSkillCost, cost) : 0;
    };
    const SkillType skill = std::ranges::max(Core::AllSkills, {}, value);
    if (value(skill) <= 0) {
        return false;
    }
    if (const int line = CheapestLine(); _state.GetIncomeCost(line) <= budget && PrefersLine(line, skill)) {
        return _state.TryBuyIncome(line);
    }
    return _state.GetSkillCost(skill) <= budget && _state.TryBuySkill(skill);
}

bool UpgradeBuyer::IncomeUnlocked() const {
    return _career.GlobalBoard() >= _profile.incomeFromBoard;
}

SkillType UpgradeBuyer::CheapestSkill() const {
    return std::ranges::min(Core::AllSkills, {}, [this](SkillType skill) { return _state.GetSkillCost(skill); });
}

// Ignores whether income is unlocked; the strategies that use it ask PrefersLine, which checks
// that.
int UpgradeBuyer::CheapestLine() const {
    int cheapest = 0;
    for (int line = 1; line < IncomeLineCount; ++line) {
        if (_state.GetIncomeCost(line) < _state.GetIncomeCost(cheapest)) {
            cheapest = line;
        }
    }
    return cheapest;
}

// With a bias of 2, a line at 150 counts as 75 and beats a skill at 100. The floor on the bias
// prevents division by zero: a bias of 0 makes a line look ten times dearer. On equal prices the
// skill wins.
bool UpgradeBuyer::PrefersLine(int line, SkillType skill) const {
    return IncomeUnlocked() &&
           _state.GetIncomeCost(line) / std::max(MinIncomeBias, _profile.incomeBias) < _state.GetSkillCost(skill);
}

// Takes all skills and lines, even locked income or lines the policy won't buy, so the result is a
// lower bound and BuyOnce may still refuse.
void UpgradeBuyer::NoteLowestPrice() {
    _lowestPrice = std::min(_state.GetSkillCost(CheapestSkill()), _state.GetIncomeCost(CheapestLine()));
}

} // namespace Kestrava::BalanceSim
