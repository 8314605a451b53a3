/*
 * Measures how far the player has come towards a cheaper pacing offer. BeginOffer sets the
 * targets, the Record methods fill the counters up to them, and PriceMultiplier turns the
 * resulting progress into a price factor. Reset empties the counters for the next wave, and the
 * whole state travels through the save block.
 */
#include "meta/scouting/trainer_wave.h"

#include "base/random.h"
#include "meta/scouting/trainer_pacing_math.h"
#include <algorithm>

namespace Kestrava::Scouting {

namespace {

constexpr int OfferIdDigits = 32;

void AddSpend(TrainerWave& wave, double units) {
    // Spending beyond the target is lost: 9.5 of 10 units plus 2 gives 10. Negative units add
    // nothing.
    wave.upgradeSpendUnits = std::min(wave.targetUpgradeSpendUnits, wave.upgradeSpendUnits + std::max(0.0, units));
}

} // namespace

double TrainerWave::Progress() const {
    return TrainerPacingMath::Progress(fights, upgradeSpendUnits, targetFights, targetUpgradeSpendUnits);
}

double TrainerWave::PriceMultiplier() const {
    return TrainerPacingMath::PriceMultiplier(Progress(), endPriceMultiplier);
}

void TrainerWave::RecordFight() {
    // Surplus fights are not counted, so they cannot carry over to a later, higher target.
    if (fights < targetFights) {
        ++fights;
    }
}

void TrainerWave::RecordSkillPurchase(const Core::SkillPurchase& purchase) {
    // A full wave skips the price calculation, as AddSpend would cap the result anyway.
    if (upgradeSpendUnits < targetUpgradeSpendUnits) {
        AddSpend(*this, TrainerPacingMath::SkillSpendUnits(purchase));
    }
}

void TrainerWave::RecordIncomePurchase(const Core::IncomePurchase& purchase, const Core::GameState& state) {
    if (upgradeSpendUnits < targetUpgradeSpendUnits) {
        AddSpend(*this, TrainerPacingMath::IncomeSpendUnits(purchase, state));
    }
}

void TrainerWave::BeginOffer(int globalBoard) {
    // From a generator of its own, so that the seeded sequence of the game is not disturbed.
    offerInstanceId = Random(Random::UnpredictableSeed()).NextHex(OfferIdDigits);
    // The counters are not cut to the new targets; a count above its target still yields a
    // progress of at most 1.
    targetFights = TrainerPacingMath::TargetFights(globalBoard);
    targetUpgradeSpendUnits = TrainerPacingMath::TargetUpgradeSpendUnits(globalBoard);
    endPriceMultiplier = TrainerPacingMath::EndPriceMultiplier(globalBoard);
}

// The targets, the end multiplier, the base minutes, the previous coach and the purchase count all
// survive; new targets come only with BeginOffer.
void TrainerWave::Reset() {
    fights = 0;
    upgradeSpendUnits = 0;
    offerInstanceId.clear();
}

void TrainerWave::WriteTo(Core::SaveData::ScoutingBlock& block) const {
    // The saved names are narrower than their contents: the skill spend field also includes units
    // from income purchases.
    block.trainerWaveWins = fights;
    block.trainerWaveSkillSpendUnits = upgradeSpendUnits;
    block.trainerWaveTargetWins = targetFights;
    block.trainerWaveTargetSpendUnits = targetUpgradeSpendUnits;
    block.trainerWaveEndPriceMultiplier = endPriceMultiplier;
    block.cachedPacingTrainerMinutes = baseMinutes;
    block.pacingDiscountedPurchaseCount = discountedPurchases;
    block.pacingTrainerOfferInstanceId = offerInstanceId;
    block.previousPacingTrainerId = previousTrainerId;
}

void TrainerWave::ReadFrom(const Core::SaveData::ScoutingBlock& block, int globalBoard) {
    // A saved value of zero or less counts as absent and is replaced by the one for the current
    // board.
    const auto savedOr = [](auto saved, auto fallback) { return saved > 0 ? saved : fallback; };
    targetFights = savedOr(block.trainerWaveTargetWins, TrainerPacingMath::TargetFights(globalBoard));
    targetUpgradeSpendUnits =
        savedOr(block.trainerWaveTargetSpendUnits, TrainerPacingMath::TargetUpgradeSpendUnits(globalBoard));
    endPriceMultiplier =
        savedOr(block.trainerWaveEndPriceMultiplier, TrainerPacingMath::EndPriceMultiplier(globalBoard));
    // The targets have to be restored first, because they are the upper limits here. With a target
    // of 12, a saved count of 15 becomes 12.
    fights = std::clamp(block.trainerWaveWins, 0, targetFights);
    upgradeSpendUnits = std::clamp(block.trainerWaveSkillSpendUnits, 0.0, targetUpgradeSpendUnits);
    baseMinutes = block.cachedPacingTrainerMinutes;
    discountedPurchases = std::max(0, block.pacingDiscountedPurchaseCount);
    offerInstanceId = block.pacingTrainerOfferInstanceId;
    previousTrainerId = block.previousPacingTrainerId;
}

} // namespace Kestrava::Scouting
