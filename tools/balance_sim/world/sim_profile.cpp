/*
 * Builds ready-made player profiles by overriding a few fields of the defaults, and names the
 * purchase policies for output.
 */
#include "balance_sim/world/sim_profile.h"
#include <array>

namespace Kestrava::BalanceSim {

std::string_view ToString(PurchasePolicy policy) {
    // Indexed by enumerator value, so the order must follow PurchasePolicy; at() throws for a
    // value past the end.
    static constexpr std::array Names{"CheapestFirst", "IncomeFirstWithinPayback", "BestValueFirst", "SaveForBestValue",
                                      "SkillsOnly"};
    return Names.at(static_cast<std::size_t>(policy));
}

SimProfile SimProfile::Observed() {
    // With a bias of 1.1, an income price of 110 competes as 100.
    return {.incomeBias = 1.1, .incomeFirstUntilBoard = 1, .cornerRolesByBoard = {0, 2, 4, 5}};
}

SimProfile SimProfile::Weak() {
    return {.incomeBias = 0.7, .equipsTrainers = false, .buysShowcaseTrainers = false};
}

SimProfile SimProfile::SkillsOnly() {
    return {.purchases = PurchasePolicy::SkillsOnly};
}

} // namespace Kestrava::BalanceSim
