/*
 * Reads the authored roster from comma-separated text. ParseRoster removes carriage returns,
 * splits the text into lines and fields, and passes rows with enough columns to ParseFighter,
 * which pads and converts them. There is no quoting, so every comma separates two fields. The
 * fields are views into a local copy of the text, while each FighterDef holds strings of its own
 * and so outlives it.
 */
#include "career/roster_csv.h"

#include "base/log.h"
#include "base/number_text.h"
#include "base/text.h"
#include <algorithm>
#include <array>
#include <optional>

namespace Kestrava::Career {

namespace {

// The values index the fields of a row, so their order must match the columns of the text.
// Optional columns belong after Archetype, because RequiredColumns is derived from it.
enum Column {
    Board,
    Position,
    PersonId,
    FirstName,
    Nickname,
    LastName,
    Archetype,
    Veteran,
    Size,
    Skin,
    Hair,
    Outfit,
    ColumnCount
};
constexpr std::size_t RequiredColumns = Archetype + 1;

Core::ArchetypeType ParseArchetype(std::string_view text) {
    // The comparison is exact, including case, and any other spelling, even an empty one, makes a
    // striker.
    constexpr std::array<std::string_view, 4> WrestlerSpellings{"Wrestler", "Б", "Jitser", "Дж"};
    const bool wrestles = std::ranges::find(WrestlerSpellings, text) != WrestlerSpellings.end();
    return wrestles ? Core::ArchetypeType::Wrestler : Core::ArchetypeType::Striker;
}

/// By name or by number.
Core::FighterSize ParseSize(std::string_view text) {
    constexpr std::array<std::string_view, 4> Names{"Normal", "Small", "Large", "Brute"};
    for (int size = 0; size < std::ssize(Names); ++size) {
        // An optional without a value equals no number, so text that is neither a name nor a
        // number falls through to Normal. "large" and "2" both give the value 2.
        if (EqualsIgnoringCase(text, Names[size]) || ParseInt(text) == size)
            return static_cast<Core::FighterSize>(size);
    }
    return Core::FighterSize::Normal;
}

std::optional<FighterDef> ParseFighter(std::vector<std::string_view> fields) {
    // Missing optional columns become empty views: a row of seven fields gives no veteran, the
    // normal size and empty looks. Surplus fields are cut off.
    fields.resize(ColumnCount);
    const std::optional<int> board = ParseInt(fields[Board]);
    const std::optional<int> position = ParseInt(fields[Position]);
    if (!board || !position)
        return std::nullopt;
    return FighterDef{
        .personId{Trim(fields[PersonId])},
        .globalBoard = *board,
        .position = *position,
        .firstName{fields[FirstName]},
        .nickname{fields[Nickname]},
        .lastName{fields[LastName]},
        .archetype = ParseArchetype(Trim(fields[Archetype])),
        .isVeteran = Trim(fields[Veteran]) == "1",
        .size = ParseSize(Trim(fields[Size])),
        .skinId{Trim(fields[Skin])},
        .hairId{Trim(fields[Hair])},
        .outfitId{Trim(fields[Outfit])},
    };
}

} // namespace

std::vector<FighterDef> ParseRoster(std::string_view csv) {
    const std::string text = ReplaceAll(csv, "\r", "");
    const std::vector<std::string_view> lines = Split(text, '\n');
    std::vector<FighterDef> fighters;
    for (std::size_t afterHeader = 1; afterHeader < lines.size(); ++afterHeader) {
        // A blank line gives a single empty field and is dropped as too short, without a warning.
        const std::vector<std::string_view> fields = Split(Trim(lines[afterHeader]), ',');
        if (fields.size() < RequiredColumns)
            continue;
        if (std::optional<FighterDef> fighter = ParseFighter(fields))
            fighters.push_back(std::move(*fighter));
        else
            Log::Warning("[Roster] Line {} is skipped: its board or position is not a number.", afterHeader + 1);
    }
    return fighters;
}

} // namespace Kestrava::Career
