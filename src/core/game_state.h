#pragma once

#include "base/event.h"
#include "core/config/economy.h"
#include "core/transactions.h"
#include <array>
#include <functional>
#include <string_view>

namespace Kestrava::Core {

struct SaveData;

using IncomeLevels = std::array<int, GameConfig::IncomeLineCount>;

/// The player's wallet and upgrade levels. Every event is raised after the change it tells of.
/// A purchase or spend that can't be paid answers false and raises `OnInsufficientCurrency`.
class GameState {
public:
    GameState();

    /// The corner's bonus to a skill, as a fraction.
    std::function<double(SkillType)> RoleTrainerBonusProvider = [](SkillType) { return 0.0; };

    Event<> OnCashChanged;
    Event<> OnGemsChanged;
    Event<const GemTransaction&> OnGemsGained;
    Event<const GemTransaction&> OnGemsSpent;
    Event<SkillType> OnSkillBought;
    Event<const SkillPurchase&> OnSkillPurchased;
    Event<int> OnIncomeBought;
    Event<const IncomePurchase&> OnIncomePurchased;
    Event<> OnPowerChanged;
    Event<CurrencyType> OnInsufficientCurrency;

    double Cash() const { return _cash; }
    int Gems() const { return _gems; }
    void AddCash(double amount);
    bool TrySpendCash(double amount);
    void AddGems(int amount, std::string_view source);
    bool TrySpendGems(int amount, std::string_view source);

    int GetSkillLevel(SkillType skill) const;
    SkillLevels SkillLevelsSnapshot() const { return _skillLevels; }
    int TotalSkillLevels() const;
    double GetSkillCost(SkillType skill) const;
    bool CanBuySkill(SkillType skill) const;
    bool TryBuySkill(SkillType skill);
    /// Buys as many of `count` levels as the cash allows, and answers how many.
    int BuySkills(SkillType skill, int count);

    /// The number that decides fights: all skills with the corner's bonuses.
    double Power() const;
    double GetRoleTrainerBonus(SkillType skill) const;
    /// Without the corner's bonus.
    double GetSkillBasePower(SkillType skill) const;
    double GetSkillPower(SkillType skill) const;
    /// The power that the next level adds.
    double GetSkillPowerDelta(SkillType skill) const;
    SkillValues SkillPowersSnapshot() const;
    /// For when the corner's bonuses have changed.
    void NotifyPowerChanged();

    int GetIncomeLevel(int line) const;
    IncomeLevels IncomeLevelsSnapshot() const { return _incomeLevels; }
    double GetIncomeCost(int line) const;
    bool CanBuyIncome(int line) const;
    bool TryBuyIncome(int line);

    void ReadFrom(const SaveData& save);
    void WriteTo(SaveData& save) const;

private:
    /// What a skill's level implies. Asked for many times a second, so worked out only when the level changes.
    struct SkillFigures {
        double cost = 0;
        double basePower = 0;
        double basePowerDelta = 0;
    };

    void SetLevels(const SkillLevels& skills, const IncomeLevels& income);
    void SetSkillLevel(SkillType skill, int level);
    void SetIncomeLevel(int line, int level);
    bool TryBuyNextLevel(SkillType skill);
    double WithTrainerBonus(SkillType skill, double power) const;

    double _cash = GameConfig::StartCash;
    int _gems = GameConfig::StartGems;
    SkillLevels _skillLevels{};
    IncomeLevels _incomeLevels{};
    std::array<SkillFigures, SkillCount> _skillFigures{};
    std::array<double, GameConfig::IncomeLineCount> _incomeCosts{};
};

} // namespace Kestrava::Core
