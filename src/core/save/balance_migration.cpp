/*
 * Brings a document from an older balance up to `BalanceVersion`. Skills get new levels that
 * together aim at the power expected on the player's board, split in the old proportions; income
 * levels are only ever raised, and scouting's offers and counters are cleared. The conversions
 * read the old version number to choose their rules, so it is replaced last. A second call then
 * changes nothing.
 */
#include "core/save/balance_migration.h"

#include "base/numeric.h"
#include "core/config/application.h"
#include "core/economy_formulas.h"
#include "core/save/saved_list.h"
#include <numeric>

namespace Kestrava::Core::BalanceMigration {

using namespace EconomyFormulas;
using namespace GameConfig;

namespace {

constexpr int FirstVersionWithStartIncome = 3;
constexpr int FirstVersionWithSkillCurve = 5;

double Sum(const auto& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

/// The part of the player's power that each skill had under the document's own balance.
SkillValues PowerShares(const SaveData& document) {
    const SkillLevels levels = SavedLevels(document.skills.skillLevels, SkillStartLevels);
    const bool curved = document.balanceVersion >= FirstVersionWithSkillCurve;
    SkillValues shares{};
    // Before the curve, power was simply level times `PowerPerLevel`. The `1.0` makes the product
    // a double from the start.
    for (std::size_t index = 0; index < shares.size(); ++index)
        shares[index] =
            curved ? LegacyV6SkillPower(AllSkills[index], levels[index]) : 1.0 * levels[index] * PowerPerLevel;
    const double total = Sum(shares);
    // A skill with 50 of a total of 200 gets 0.25. With no power at all the skills share equally,
    // which avoids dividing by zero.
    for (double& share : shares)
        share = total > 0 ? share / total : 1.0 / SkillCount;
    return shares;
}

void ConvertSkills(SaveData& document, int board) {
    // Must come first, as it reads the old levels that the loop below overwrites.
    const SkillValues shares = PowerShares(document);
    std::vector<int>& levels = document.skills.skillLevels;
    levels.resize(SkillCount);
    for (std::size_t index = 0; index < levels.size(); ++index) {
        // With 1000 expected and a share of 0.25, this looks for the level that matches a base
        // power of 250. The start level is the floor, so the total can end above the expected
        // power.
        const int level = FindNewLevelForBasePower(AllSkills[index], ExpectedPower(board) * shares[index]);
        levels[index] = std::max(SkillStartLevels[index], level);
    }
    // Restated from the new levels, so that it is on the same scale as they are.
    document.career.boardEntryPower = Power(levels);
}

/// The level at which all income lines together earn what the board expects.
int ExpectedIncomeLevel(int board) {
    // For 6000 a minute, that is 100 a second: with a board multiplier of 2 and base rates adding
    // up to 5, the level is 10.
    const double perSecond = ExpectedPassivePerMin(board) / 60;
    return RoundToInt(perSecond / BoardIncomeMultiplier(board) / Sum(IncomeLineBaseRatesPerSec));
}

void ConvertIncome(SaveData& document, int board) {
    auto levels = SavedLevels(document.skills.incomeLevels, IncomeStartLevels);
    if (document.balanceVersion < FirstVersionWithStartIncome) {
        for (int line = 0; line < IncomeLineCount; ++line)
            levels[line] = std::max(levels[line], IncomeStartLevels[line]);
    }
    // Income at or above the expected rate stays as it is, and so does a rate of zero. Otherwise
    // each line is lifted to the common level, and lines already higher keep theirs.
    if (const double rate = PassiveRatePerMin(levels, board); rate > 0 && rate < ExpectedPassivePerMin(board)) {
        for (int& level : levels)
            level = std::max(level, ExpectedIncomeLevel(board));
    }
    document.skills.incomeLevels.assign(levels.begin(), levels.end());
}

/// Scouting rolls a new showcase when it reads an empty one.
void DropOldPrices(SaveData::ScoutingBlock& scouting) {
    scouting.showcase.clear();
    scouting.showcaseRemainingSec = 0;
    scouting.trainerWaveWins = 0;
    scouting.trainerWaveSkillSpendUnits = 0;
    scouting.cachedPacingTrainerMinutes = 0;
    scouting.pacingTrainerOfferInstanceId.clear();
    scouting.previousPacingTrainerId.clear();
}

} // namespace

void Apply(SaveData& document) {
    if (document.balanceVersion >= BalanceVersion)
        return;
    // A negative board counts as the first one, 0.
    const int board = std::max(0, document.career.globalBoard);
    ConvertSkills(document, board);
    ConvertIncome(document, board);
    DropOldPrices(document.scouting);
    document.balanceVersion = BalanceVersion;
}

double LegacyV6SkillPower(SkillType skill, int level) {
    const std::size_t index = SkillIndex(skill);
    const int startLevel = SkillStartLevels[index];
    if (level <= startLevel)
        return SkillPower(skill, level);
    // The old curve starts from the power at the start level, so both branches meet there. With a
    // start level of 5, level 8 adds a span of 3 levels.
    const double span = CurveSpan(LegacyV6SkillPowerGrowth, 0, level - startLevel);
    return SaturatingAdd(SkillPower(skill, startLevel), SaturatingMultiply(LegacyV6SkillBasePowerDeltas[index], span));
}

} // namespace Kestrava::Core::BalanceMigration
