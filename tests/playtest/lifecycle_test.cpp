/*
 * Follows one install through absences, quits, crashes and damaged saves. The tests compare the
 * states that scripts print with the document left on disk, which is all that one run hands to the
 * next. The order of the runs therefore matters within a test, and each printed line is found by
 * its index.
 */
#include "base/files.h"
#include "core/economy_formulas.h"
#include "playtest/journey.h"

#include <filesystem>

namespace Kestrava::Playtest {
namespace {

using Lifecycle = Journey;
using testing::HasSubstr;

constexpr int ThreeHours = 3 * 3600;

double Cash(const Json& document) {
    return document["economy"]["cash"];
}

double RatePerMinute(const Json& document) {
    return document["service"]["passiveRateSnapshotPerMin"];
}

} // namespace

TEST_F(Lifecycle, CashAndCareerSurviveAnAbsenceAQuitAndACrash) {
    const Transcript first = Play("fights 3\n state\n away 10800\n state");
    Json played = first.JsonAt(3);
    played["career"]["boardEntryPower"] = Core::EconomyFormulas::ExpectedPower(0); // Filled in by the first load.
    // A tenth of a minute's income, so six seconds of earning may lie between two values that
    // count as equal.
    const double tolerance = RatePerMinute(played) / 10;
    EXPECT_EQ(played["counters"]["fightsTotal"], 3);
    EXPECT_NEAR(Cash(first.JsonAt(4)), Cash(played), tolerance) << "the bank waits for the player";

    // Three hours fill the two-hour bank, which earns at half rate. Quitting pays it.
    const double withBank = Cash(played) + 60 * RatePerMinute(played);
    // Two hours at half rate are worth 120 / 2 = 60 minutes of full income, which is the 60 in
    // `withBank`.
    EXPECT_NEAR(Cash(Stored()), withBank, tolerance);

    const Transcript second = Play("state\n fights 1\n state\n crash");
    EXPECT_NEAR(Cash(second.JsonAt(0)), withBank, tolerance);
    EXPECT_EQ(second.JsonAt(0)["career"], played["career"]);

    const Json afterCrash = Play("state").JsonAt(0);
    EXPECT_NEAR(Cash(afterCrash), Cash(second.JsonAt(2)), tolerance)
        << "neither the bank nor the time played is paid again";
    EXPECT_EQ(afterCrash["career"], second.JsonAt(2)["career"]);
    EXPECT_EQ(afterCrash["service"]["sessionCount"], 3);
}

TEST_F(Lifecycle, ADamagedSaveIsKeptAsideAndThePlayerIsTold) {
    // Gems as text damage a single field. The count of fights beside it is sound and has to
    // survive the repair.
    EditSave({{"economy", {{"gems", "12"}}}, {"counters", {{"fightsTotal", 4}}}});
    // The warnings of the log make the run fail; the game itself plays on.
    const Transcript repaired = Attempt("wait 3.2\n text Toast\n state");
    EXPECT_THAT(repaired.lines.at(0), HasSubstr("Part of your save was damaged"));
    EXPECT_EQ(repaired.JsonAt(1)["counters"]["fightsTotal"], 4);
    EXPECT_TRUE(std::filesystem::exists(folder / "data/preferences.json.damaged"));

    Json preferences = Json::parse(ReadFile(folder / "data/preferences.json"));
    // Cut off in the middle, the document can't be parsed at all, so nothing is rescued and the
    // count of fights starts from 0.
    preferences["kestrava_profile"] = "{\"schemaVersion\":3,\"econ";
    WriteFile(folder / "data/preferences.json", preferences.dump());
    const Transcript setAside = Attempt("wait 3.2\n text Toast\n state");
    EXPECT_THAT(setAside.lines.at(0), HasSubstr("It was set aside"));
    EXPECT_EQ(setAside.JsonAt(1)["counters"]["fightsTotal"], 0);
    // The name `.damaged` is taken by the first copy, so the second gets a number and neither is
    // lost.
    EXPECT_THAT(ReadFile(folder / "data/preferences.json.damaged-2"), HasSubstr("econ"));
}

TEST_F(Lifecycle, ThePlayerIsToldThatTheGameCannotSave) {
    // A normal run comes first, to make the data folder in which the obstacle is placed.
    Play("");
    // A folder where the new copy of the save would be written makes every save fail.
    std::filesystem::create_directory(folder / "data/preferences.json.tmp");
    const Transcript refused = Attempt("wait 3.2\n text Toast");
    EXPECT_THAT(refused.lines.at(0), HasSubstr("The game cannot save"));
    EXPECT_THAT(refused.log, HasSubstr("[Save] Write failed (session_start)"));
}

TEST_F(Lifecycle, ABankThatWaitsAtACrashIsStillThereAfterIt) {
    Play("");
    const Json before = Stored();
    // The crash comes while the bank of this absence is still unpaid. The next run quits normally
    // and pays it. Two absences of three hours still give one full bank, 60 minutes of income,
    // because of the two-hour limit.
    Play("crash", ThreeHours);
    Play("", ThreeHours);
    EXPECT_NEAR(Cash(Stored()), Cash(before) + 60 * RatePerMinute(before), RatePerMinute(before) / 10);
}

TEST_F(Lifecycle, OnlyALongAbsenceBeginsANewSession) {
    // Twenty seconds away keep the session and 31 end it. That makes two starts, and two ends with
    // the one at the quit.
    Play("wait 1\n away 20\n away 31\n fights 1");
    EXPECT_EQ(Events("session_start").size(), 2u);
    EXPECT_EQ(Events("session_end").size(), 2u);
    EXPECT_EQ(Events("fight_result").at(0)["position"], 1);
}

TEST_F(Lifecycle, TheSameSeedAndStartPlayTheSameGame) {
    const std::vector<std::string> first = Play("fights 2\n state").lines;
    // Without the folder there is no last save, so the second run starts at InstallUtc just as the
    // first did, with the same seed.
    std::filesystem::remove_all(folder / "data");
    EXPECT_EQ(Play("fights 2\n state").lines, first);
}

TEST_F(Lifecycle, MistakesAreAnsweredWithOneLineAndAStatus) {
    // A mistake in the script gives status 1, whether found in a name or a number, and one in the
    // arguments gives 2. Script lines are counted from 1.
    const Transcript hidden = Attempt("wait 0\ntap nothing");
    EXPECT_EQ(hidden.status, 1);
    EXPECT_THAT(hidden.log, HasSubstr("line 2, tap nothing: 'nothing' is not shown"));
    EXPECT_EQ(Attempt("wait soon").status, 1);
    EXPECT_EQ(Attempt("", 0, "--size big").status, 2);
}

} // namespace Kestrava::Playtest
