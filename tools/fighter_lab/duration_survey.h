#pragma once

#include "presentation/playback/planning/fighter_action_duration_database.h"

namespace Kestrava::Lab {

/// Times every action with every result that it supports, as the stage's own runner plays it on two Normal fighters.
Varkos::Fighter::FighterActionDurationDatabase MeasureDurations();

} // namespace Kestrava::Lab
