/*
 * Reads, writes and queries a table of action lengths, keyed by asset name and result. FromCsv
 * fills the map and stops at the first bad line; ToCsv writes the same three columns back.
 * TryGetDuration answers pauses from the action itself and sends the others through KeyOf, so the
 * names in the table must match those of the fighters' own interactions and attacks.
 */
#include "presentation/playback/planning/fighter_action_duration_database.h"

#include "base/number_text.h"
#include "base/text.h"
#include "presentation/fighter/paired/data/fighter_paired_interaction_profile.h"
#include "presentation/fighter/strike/fighter_attack_profile.h"

#include <fmt/core.h>

namespace Varkos::Fighter {
namespace {

using Key = FighterActionDurationDatabase::Key;

/// No action of a fight lasts near this long; a longer one is a slip in the table.
constexpr double LongestAction = 60;

std::optional<std::pair<Key, float>> ParseRecord(std::string_view line) {
    const std::vector<std::string_view> fields = Split(line, ',');
    if (fields.size() != 3)
        return std::nullopt;
    // The place of a name in this list becomes the enum value, so NamesOf must list the results in
    // enum order from 0 up; ToCsv relies on the same order.
    const auto results = NamesOf(FightResult{});
    const auto result = std::ranges::find(results, fields[1]);
    const auto seconds = ParseDouble(fields[2]);
    // The range is written as a negation so that a NaN, which fails every comparison, is refused
    // too.
    if (result == results.end() || !seconds || !(*seconds >= 0 && *seconds <= LongestAction))
        return std::nullopt;
    return std::pair{Key{std::string(fields[0]), static_cast<FightResult>(result - results.begin())},
                     static_cast<float>(*seconds)};
}

} // namespace

FighterActionDurationDatabase FighterActionDurationDatabase::FromCsv(std::string_view text, std::string_view name) {
    FighterActionDurationDatabase database;
    const std::vector<std::string_view> lines = Split(text, '\n');
    for (std::size_t index = 1; index < lines.size(); ++index) {
        if (Trim(lines[index]).empty())
            continue;
        const auto record = ParseRecord(Trim(lines[index]));
        if (!record)
            throw FormatError(fmt::format("{}:{}: '{}' is not an action, a result and a duration of 0 to {} seconds.",
                                          name, index + 1, lines[index], LongestAction));
        // A map's insert keeps what is there: of two lines with the same action and result, the
        // first counts.
        database.seconds.insert(*record);
    }
    if (database.seconds.empty())
        throw FormatError(fmt::format("{}: the table holds no duration.", name));
    return database;
}

std::string FighterActionDurationDatabase::ToCsv() const {
    std::string text = "action,result,seconds\n";
    for (const auto& [key, duration] : seconds)
        text += fmt::format("{},{},{:.2f}\n", key.first, NamesOf(key.second)[static_cast<int>(key.second)], duration);
    return text;
}

std::optional<Key> FighterActionDurationDatabase::KeyOf(const FightAction& action, const FightParticipants& fighters) {
    // A fighter who is gone, an index out of range and an empty attack slot all end in none.
    const FightActorControllers& actor = fighters[action.Side()];
    if (actor && action.Type() == FightActionType::Interaction) {
        if (const auto* profile = actor.interaction->GetInteractionProfile(action.Index()))
            return Key{profile->name, action.Result()};
    } else if (actor && action.Index() >= 0 && action.Index() < actor.attack->AttackCount()) {
        // A strike cannot submit anyone: it is played as a hit.
        if (const FighterAttack* attack = actor.attack->Attacks()[action.Index()])
            return Key{attack->name, action.IsStrike(FightResult::Submission) ? FightResult::Hit : action.Result()};
    }
    return std::nullopt;
}

std::optional<float> FighterActionDurationDatabase::TryGetDuration(const FightAction& action,
                                                                   const FightParticipants& fighters) const {
    if (action.Type() == FightActionType::Pause)
        return action.Duration();
    const std::optional<Key> key = KeyOf(action, fighters);
    const auto record = key ? seconds.find(*key) : seconds.end();
    // A record of 0 may stand in the table, but it counts as unknown here.
    return record != seconds.end() && record->second > 0 ? std::optional(record->second) : std::nullopt;
}

} // namespace Varkos::Fighter
