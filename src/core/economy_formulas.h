#pragma once

// `Kestrava::Core::EconomyFormulas`: the balance mathematics, by topic. Pure functions, safe on any thread.

#include "core/economy/boards.h"
#include "core/economy/display.h"
#include "core/economy/income.h"
#include "core/economy/saturating.h"
#include "core/economy/skill_curve.h"
#include "core/economy/win_chance.h"
