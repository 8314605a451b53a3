#pragma once

#include "balance_sim/world/sim_profile.h"
#include "career/career_service.h"
#include "core/game_state.h"

namespace Kestrava::BalanceSim {

/// Spends cash on skills and income lines by the profile's policy. Ties go to the lower index.
class UpgradeBuyer {
public:
    UpgradeBuyer(Core::GameState& state, const Career::CareerService& career, const SimProfile& profile);

    /// Buys for as long as the policy wants to, out of the cash above `reserve`.
    void Spend(double reserve);
    bool BuyOnce(double reserve);

private:
    bool BuyCheapestSkill(double budget);
    bool BuyIncomeWithinPayback(double budget);
    bool BuyCheapest(double budget);
    bool BuyBestValue(double budget, bool save);

    bool IncomeUnlocked() const;
    Core::SkillType CheapestSkill() const;
    int CheapestLine() const;
    /// Whether the line, with the profile's bias, looks cheaper than the skill.
    bool PrefersLine(int line, Core::SkillType skill) const;
    void NoteLowestPrice();

    Core::GameState& _state;
    const Career::CareerService& _career;
    const SimProfile& _profile;
    double _lowestPrice = 0; ///< No policy can buy with less, which settles most steps with one comparison.
    Subscriptions _priceChanges;
};

} // namespace Kestrava::BalanceSim
