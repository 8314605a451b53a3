#pragma once

#include "fighter_lab/checks/case_run.h"

namespace Kestrava::Lab {

/// Plays every strike with every outcome at each pair of sizes, and reports each case as it ends.
void CheckStrikes(const std::optional<Varkos::Fighter::SparringSizes>& only,
                  const std::function<void(const CaseReport&)>& report);

} // namespace Kestrava::Lab
