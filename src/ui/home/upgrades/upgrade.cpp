/*
 * Puts skills and income lines behind one interface, so that a card needn't know which kind it
 * shows. Each upgrade keeps only an index and references to the game's objects, and asks them anew
 * on every call, so a card reads current values whenever it refreshes. The look comes from a
 * table, by the same index.
 */
#include "ui/home/upgrades/upgrade.h"

#include "core/economy/display.h"
#include "shell/game_root.h"
#include "ui/kit/design_tokens.h"

namespace Kestrava::UI::Home {
namespace {

using namespace Core;

// The row number is also the value cast to SkillType, so the rows must stay in the order of that
// enum. Otherwise a card would show one skill and buy another.
constexpr std::array<UpgradeLook, SkillCount> SkillLooks{{
    {"skill_0", "icon-target", DesignTokens::IconTintRed},
    {"skill_1", "icon-wrestling", DesignTokens::BlueSoft},
    {"skill_2", "icon-shield", DesignTokens::SuccessBg},
    {"skill_3", "icon-heart", DesignTokens::IconTintGold},
}};

// Row n belongs to income line n, the number that the state and the economy are asked with.
constexpr std::array<UpgradeLook, GameConfig::IncomeLineCount> IncomeLooks{{
    {"income_0", "icon-badge", DesignTokens::IconTintMint},
    {"income_1", "icon-chat", DesignTokens::BlueSoft},
    {"income_2", "icon-vinyl", DesignTokens::IconTintPurple},
    {"income_3", "icon-bag", DesignTokens::IconTintGold},
}};

// Refers to the state without owning it, so the state must outlive the upgrade and the button
// handlers that share it.
class SkillUpgrade final : public Upgrade {
public:
    SkillUpgrade(GameState& state, std::size_t index)
        : Upgrade(SkillLooks[index]), _state(state), _skill(static_cast<SkillType>(index)) {}

    int Level() const override { return _state.GetSkillLevel(_skill); }
    double Price() const override { return _state.GetSkillCost(_skill); }
    bool CanBuy() const override { return _state.CanBuySkill(_skill); }
    bool TryBuy() override { return _state.TryBuySkill(_skill); }
    std::string Gain() const override {
        return EconomyFormulas::FormatPowerChangeDelta(_state.GetSkillPowerDelta(_skill));
    }
    std::string_view GainIcon() const override { return "icon-power"; }

private:
    GameState& _state;
    SkillType _skill;
};

// Needs the economy service besides the state: the level, the price and the purchase come from the
// state, but the gain is a rate that the service works out.
class IncomeUpgrade final : public Upgrade {
public:
    IncomeUpgrade(GameState& state, const EconomyService& economy, std::size_t line)
        : Upgrade(IncomeLooks[line]), _state(state), _economy(economy), _line(static_cast<int>(line)) {}

    int Level() const override { return _state.GetIncomeLevel(_line); }
    double Price() const override { return _state.GetIncomeCost(_line); }
    bool CanBuy() const override { return _state.CanBuyIncome(_line); }
    bool TryBuy() override { return _state.TryBuyIncome(_line); }
    std::string Gain() const override { return EconomyFormulas::FormatNumber(_economy.IncomeUpgradeRatePerSec(_line)); }
    std::string_view GainIcon() const override { return "icon-money"; }

private:
    GameState& _state;
    const EconomyService& _economy;
    int _line;
};

} // namespace

// The order here becomes the order of the cards in the grid. With four rows in each table,
// "skill_0" is at position 0 and "income_0" at position 4. The caller owns the upgrades.
std::vector<std::unique_ptr<Upgrade>> AllUpgrades(GameRoot& game) {
    std::vector<std::unique_ptr<Upgrade>> upgrades;
    for (std::size_t skill = 0; skill < SkillLooks.size(); ++skill)
        upgrades.push_back(std::make_unique<SkillUpgrade>(game.State(), skill));
    for (std::size_t line = 0; line < IncomeLooks.size(); ++line)
        upgrades.push_back(std::make_unique<IncomeUpgrade>(game.State(), game.Economy(), line));
    return upgrades;
}

} // namespace Kestrava::UI::Home
