#pragma once

#include "meta/scouting/card_picker.h"
#include <optional>
#include <string_view>

namespace Kestrava::Scouting {

/// A coach whom the pacing slot could offer.
struct TrainerCandidate {
    const CardDef* definition = nullptr;
    double skillEquivalent = 0;
    double fairPrice = 0;
};

/// Chooses an unowned Common or Rare coach who would add a modest share of power, avoiding the previous offer if it
/// can.
std::optional<TrainerCandidate> ChooseTrainer(const ScoutingContext& context, const CardIds& excluded,
                                              std::string_view previousTrainerId);

} // namespace Kestrava::Scouting
