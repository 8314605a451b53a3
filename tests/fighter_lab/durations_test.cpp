/*
 * Measures the durations of the fighters' actions afresh and compares them with the stored table.
 */
#include "base/assets.h"
#include "fighter_lab/duration_survey.h"

#include <gtest/gtest.h>

namespace Kestrava::Lab {

// One missing figure silently switches the fitting of fights off.
TEST(ActionDurations, TheStoredOnesAreCompleteAndUpToDate) {
    using Database = Varkos::Fighter::FighterActionDurationDatabase;
    SCOPED_TRACE("Renew them with: kestrava-lab durations > assets/fighter/durations.csv");
    Database stored = Database::FromCsv(ReadAsset(Database::AssetName));
    const Database measured = MeasureDurations();

    // The loop below visits measured keys only, so a surplus stored one shows just here. The sizes
    // are compared first because looking up a missing key adds it.
    EXPECT_EQ(stored.seconds.size(), measured.seconds.size());
    for (const auto& [key, seconds] : measured.seconds)
        EXPECT_NEAR(stored.seconds[key], seconds, 0.05) << key.first;
}

} // namespace Kestrava::Lab
