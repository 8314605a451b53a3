/*
 * Holds cash, gems and levels, and sells upgrades for cash. Each level is written through
 * `SetSkillLevel` or `SetIncomeLevel`, which refresh the stored costs and base powers in the same
 * step, so the getters only read them. The corner's bonus is not stored: it is asked for at each
 * reading of power. Changes are complete before their events go out, so a handler that reads back
 * sees the new state.
 */
#include "core/game_state.h"

#include "base/numeric.h"
#include "core/economy/argument_check.h"
#include "core/economy_formulas.h"
#include "core/save/saved_list.h"
#include "core/save_data.h"
#include <algorithm>
#include <numeric>

namespace Kestrava::Core {

using namespace EconomyFormulas;

namespace {

// No level is sold past this one, since `level + 1` would overflow. That refusal raises no event,
// as cash is not what is lacking.
constexpr int MaxLevel = std::numeric_limits<int>::max();

std::size_t LineIndex(int line) {
    RequireInRange(line >= 0 && line < GameConfig::IncomeLineCount, "line");
    return line;
}

GemTransaction Tagged(int amount, std::string_view source) {
    return {amount, std::string(source.empty() ? GameConfig::GemSources::Unknown : source)};
}

} // namespace

GameState::GameState() {
    // Also fills the stored costs and powers, which would otherwise stay at zero.
    SetLevels(GameConfig::SkillStartLevels, GameConfig::IncomeStartLevels);
}

void GameState::AddCash(double amount) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts;
    // `amount <= 0` would let NaN through into the balance.
    if (!(amount > 0))
        return;
    _cash = SaturatingAdd(_cash, amount);
    OnCashChanged.Raise();
}

bool GameState::TrySpendCash(double amount) {
    if (!CanAffordPrice(_cash, amount)) {
        // A refused amount that is zero, negative or NaN is not a shortage, so it answers false in
        // silence.
        if (amount > 0)
            OnInsufficientCurrency.Raise(CurrencyType::Cash);
        return false;
    }
    _cash -= amount;
    OnCashChanged.Raise();
    return true;
}

void GameState::AddGems(int amount, std::string_view source) {
    if (amount <= 0)
        return;
    _gems = SaturatingSum(_gems, amount);
    OnGemsGained.Raise(Tagged(amount, source));
    OnGemsChanged.Raise();
}

bool GameState::TrySpendGems(int amount, std::string_view source) {
    // Spending 0 gems succeeds without an event. A negative amount fails, because subtracting it
    // would add gems.
    if (amount <= 0)
        return amount == 0;
    if (_gems < amount) {
        OnInsufficientCurrency.Raise(CurrencyType::Gems);
        return false;
    }
    _gems -= amount;
    OnGemsSpent.Raise(Tagged(amount, source));
    OnGemsChanged.Raise();
    return true;
}

int GameState::GetSkillLevel(SkillType skill) const {
    return _skillLevels[SkillIndex(skill)];
}

int GameState::TotalSkillLevels() const {
    return std::accumulate(_skillLevels.begin(), _skillLevels.end(), 0, SaturatingSum<int>);
}

double GameState::GetSkillCost(SkillType skill) const {
    return _skillFigures[SkillIndex(skill)].cost;
}

bool GameState::CanBuySkill(SkillType skill) const {
    return CanAffordPrice(_cash, GetSkillCost(skill));
}

bool GameState::TryBuySkill(SkillType skill) {
    return BuySkills(skill, 1) == 1;
}

// Each level is paid at its own price, since a purchase refreshes the cost before the next round.
// With cash for three levels and a `count` of 10, this answers 3 and reports no shortage.
int GameState::BuySkills(SkillType skill, int count) {
    RequireInRange(count >= 0, "count");
    int bought = 0;
    while (bought < count && TryBuyNextLevel(skill))
        ++bought;
    // The shortage is told once, and only when nothing was bought. A `count` of 0 or a skill at
    // `MaxLevel` stays silent.
    if (count > 0 && bought == 0 && GetSkillLevel(skill) < MaxLevel)
        OnInsufficientCurrency.Raise(CurrencyType::Cash);
    return bought;
}

bool GameState::TryBuyNextLevel(SkillType skill) {
    const int level = GetSkillLevel(skill);
    if (level == MaxLevel || !CanBuySkill(skill))
        return false;
    // The record must be filled before the level changes: cost and power gain are read from the
    // figures that `SetSkillLevel` overwrites, and would afterwards describe the following level.
    const SkillPurchase purchase{skill, level, level + 1, GetSkillPowerDelta(skill), GetSkillCost(skill)};
    _cash -= purchase.Cost;
    SetSkillLevel(skill, purchase.NewLevel);
    OnCashChanged.Raise();
    OnSkillBought.Raise(skill);
    OnSkillPurchased.Raise(purchase);
    OnPowerChanged.Raise();
    return true;
}

double GameState::Power() const {
    const SkillValues powers = SkillPowersSnapshot();
    return std::accumulate(powers.begin(), powers.end(), 0.0);
}

double GameState::GetRoleTrainerBonus(SkillType skill) const {
    // A negative bonus counts as none, so the corner can't lower a skill. NaN also gives 0,
    // because `std::max` keeps its first argument when the comparison fails.
    return std::max(0.0, RoleTrainerBonusProvider(skill));
}

double GameState::GetSkillBasePower(SkillType skill) const {
    return _skillFigures[SkillIndex(skill)].basePower;
}

double GameState::GetSkillPower(SkillType skill) const {
    return WithTrainerBonus(skill, GetSkillBasePower(skill));
}

double GameState::GetSkillPowerDelta(SkillType skill) const {
    return WithTrainerBonus(skill, _skillFigures[SkillIndex(skill)].basePowerDelta);
}

double GameState::WithTrainerBonus(SkillType skill, double power) const {
    // A bonus of 0.25 turns a power of 40 into 50. The same factor applies to the power of a level
    // and to the gain from the next one.
    return SaturatingMultiply(power, 1 + GetRoleTrainerBonus(skill));
}

SkillValues GameState::SkillPowersSnapshot() const {
    SkillValues powers{};
    std::ranges::transform(AllSkills, powers.begin(), [this](SkillType skill) { return GetSkillPower(skill); });
    return powers;
}

void GameState::NotifyPowerChanged() {
    OnPowerChanged.Raise();
}

int GameState::GetIncomeLevel(int line) const {
    return _incomeLevels[LineIndex(line)];
}

double GameState::GetIncomeCost(int line) const {
    return _incomeCosts[LineIndex(line)];
}

bool GameState::CanBuyIncome(int line) const {
    return CanAffordPrice(_cash, GetIncomeCost(line));
}

bool GameState::TryBuyIncome(int line) {
    // This call also checks `line`, which the plain indexing below and in `SetIncomeLevel` relies
    // on.
    const int level = GetIncomeLevel(line);
    if (level == MaxLevel)
        return false;
    if (!CanBuyIncome(line)) {
        OnInsufficientCurrency.Raise(CurrencyType::Cash);
        return false;
    }
    // Taken before the level changes, because `SetIncomeLevel` replaces the cost that was paid.
    const IncomePurchase purchase{line, level, level + 1, GameConfig::IncomeLineBaseRatesPerSec[line],
                                  GetIncomeCost(line)};
    _cash -= purchase.Cost;
    SetIncomeLevel(line, purchase.NewLevel);
    OnCashChanged.Raise();
    OnIncomeBought.Raise(line);
    OnIncomePurchased.Raise(purchase);
    return true;
}

void GameState::ReadFrom(const SaveData& save) {
    _cash = ClampEconomyValue(save.economy.cash);
    _gems = std::max(0, save.economy.gems);
    SetLevels(SavedLevels(save.skills.skillLevels, GameConfig::SkillStartLevels),
              SavedLevels(save.skills.incomeLevels, GameConfig::IncomeStartLevels));
    // The events wait until cash, gems and levels are all loaded, so no handler sees a mix of old
    // and new. Loaded levels raise no purchase events.
    OnCashChanged.Raise();
    OnGemsChanged.Raise();
    OnPowerChanged.Raise();
}

void GameState::WriteTo(SaveData& save) const {
    // Filled by position: cash first, then gems.
    save.economy = {_cash, _gems};
    save.skills.skillLevels.assign(_skillLevels.begin(), _skillLevels.end());
    save.skills.incomeLevels.assign(_incomeLevels.begin(), _incomeLevels.end());
}

void GameState::SetLevels(const SkillLevels& skills, const IncomeLevels& income) {
    for (const SkillType skill : AllSkills)
        SetSkillLevel(skill, skills[SkillIndex(skill)]);
    for (int line = 0; line < GameConfig::IncomeLineCount; ++line)
        SetIncomeLevel(line, income[line]);
}

void GameState::SetSkillLevel(SkillType skill, int level) {
    // Neither the level nor the stored figures may be written elsewhere, or the price shown would
    // part from the level.
    const std::size_t index = SkillIndex(skill);
    _skillLevels[index] = level;
    _skillFigures[index] = {SkillCost(skill, level), SkillPower(skill, level), SkillUpgradePowerDelta(skill, level)};
}

void GameState::SetIncomeLevel(int line, int level) {
    _incomeLevels[line] = level;
    _incomeCosts[line] = IncomeCost(line, level);
}

} // namespace Kestrava::Core
