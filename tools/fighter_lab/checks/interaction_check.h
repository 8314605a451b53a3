#pragma once

#include "fighter_lab/checks/case_run.h"

namespace Kestrava::Lab {

/// Plays every interaction in every chain and with every result that it supports, from both sides at each pair of
/// sizes, and reports each case as it ends.
void CheckInteractions(const std::optional<Varkos::Fighter::SparringSizes>& only,
                       const std::function<void(const CaseReport&)>& report);

} // namespace Kestrava::Lab
