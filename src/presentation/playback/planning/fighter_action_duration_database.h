#pragma once

#include "presentation/playback/sequence/fight_participants.h"

#include <map>
#include <string>

namespace Varkos::Fighter {

/// How long each strike and interaction takes with each result, until the next action can begin.
/// `kestrava-lab durations` measures the figures on the real fighters.
class FighterActionDurationDatabase {
public:
    /// The name of a strike's or an interaction's asset, and a result.
    using Key = std::pair<std::string, FightResult>;

    static constexpr std::string_view AssetName = "fighter/durations.csv";

    /// A header line, then `action,result,seconds`. A line that is not that, or a table without one, is a FormatError
    /// that names `name` and the line.
    static FighterActionDurationDatabase FromCsv(std::string_view text, std::string_view name = AssetName);
    std::string ToCsv() const;

    /// None for an action that the fighter does not have.
    static std::optional<Key> KeyOf(const FightAction& action, const FightParticipants& fighters);

    /// A pause is always known; anything else only when it has a record above 0.
    std::optional<float> TryGetDuration(const FightAction& action, const FightParticipants& fighters) const;

    std::map<Key, float> seconds;
};

} // namespace Varkos::Fighter
