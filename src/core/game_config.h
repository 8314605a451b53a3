#pragma once

// `Kestrava::Core::GameConfig`: every tunable number and balance table of the game, by topic. All of it is constant.

#include "core/config/application.h"
#include "core/config/bout.h"
#include "core/config/career.h"
#include "core/config/economy.h"
#include "core/config/fighter_packs.h"
#include "core/config/interface.h"
#include "core/config/offers.h"
#include "core/config/stage.h"
#include "core/config/trainers.h"
