#pragma once

#include "balance_sim/sim_result.h"
#include "balance_sim/world/sim_profile.h"
#include <string>
#include <vector>

namespace Kestrava::BalanceSim::RunReport {

/// 0 for no values.
double Median(std::vector<double> values);

/// Medians over the seeds for every board that at least half of them completed, as compact JSON.
std::string ToJson(const std::vector<SimSeedResult>& runs, const SimProfile& profile);

} // namespace Kestrava::BalanceSim::RunReport
