/*
 * Follows a save from JSON text to SaveData and back, then through SaveService with a store that
 * can fail. The fixture puts a text under the profile key, lets the service load it and moves time
 * on with ticks; results show in the data, the stored copies, the log and the number of flushes.
 * Unusable texts, newer layouts and failed writes must not cost the player the stored progress.
 * The last tests cover the steps that bring older layouts and older balance numbers up to date.
 */
#include "base/log.h"
#include "core/economy_formulas.h"
#include "core/flaky_preferences.h"
#include "core/save/balance_migration.h"
#include "core/save/save_fields.h"
#include "core/save/save_json.h"
#include "core/save_service.h"
#include <cfloat>
#include <climits>
#include <gmock/gmock.h>

namespace Kestrava::Core {

namespace {

using testing::ElementsAre;

/// Gives every field a value of its own, and every list two entries.
struct Scribbler {
    // Called for each field with its name, which it ignores. Anything that is neither text, number
    // nor list is taken for a block of fields and visited in turn.
    template <class T>
    void operator()(const char*, T& field) {
        ++count;
        // The order of these cases matters. A string also has size(), so it must be caught before
        // the lists; std::int64_t is arithmetic too, but needs a value above 2^53, which a detour
        // through double would round. Dividing by 0.7 gives fractions with many digits: 2 becomes
        // 2.857… in a double, 2 in an int and true in a bool. The step of about 1.43 keeps the
        // truncated ints apart.
        if constexpr (std::is_same_v<T, std::string>)
            field = "«\"" + std::to_string(count);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            field = (std::int64_t{1} << 60) + count;
        else if constexpr (std::is_arithmetic_v<T>)
            field = static_cast<T>(count / 0.7);
        else if constexpr (requires { field.size(); })
            field = {Make<typename T::value_type>(), Make<typename T::value_type>()};
        else
            VisitFields(field, *this);
    }

    // Builds a value from nothing, so it serves for list entries as well as for a whole SaveData.
    template <class T>
    T Make() {
        T value{};
        (*this)("", value);
        return value;
    }

    int count = 0;
};

TEST(SaveJson, EveryFieldReadsBackUnchanged) {
    const SaveData written = Scribbler().Make<SaveData>();
    const SaveData read = SaveDataFromJson(ToJson(written));
    // Comparing the texts covers all written fields at once, but a value rounded by the writer
    // would look the same in both. The comparisons below therefore look at the values themselves.
    EXPECT_EQ(ToJson(read), ToJson(written));
    EXPECT_EQ(read.economy.cash, written.economy.cash);
    EXPECT_EQ(read.ads.incomeX2RemainingSec, written.ads.incomeX2RemainingSec);
    EXPECT_EQ(read.service.registeredUtc, written.service.registeredUtc);
    EXPECT_THAT(ToJson({}), testing::StartsWith(R"({"schemaVersion":3,"balanceVersion":0,"economy":{"cash":0.0,)"));
}

// A missing key gives zero and not the starting value: arenaIndex reads as 0, although a new game
// begins in arena 1. Unknown keys are passed over, and numbers beyond a field's range stop at its
// limit, such as 1e99 in a float or 2^64 - 1 in a signed 64-bit field.
TEST(SaveJson, AMissingKeyReadsAsZeroAndAHugeNumberSaturates) {
    const SaveData read = SaveDataFromJson(R"({"novel":1,"economy":{"gems":1e12},"ads":{"incomeX2RemainingSec":1e99},
        "service":{"lastSeenUtc":18446744073709551615},"career":{"globalBoard":-99999999999,"won":null}})");
    EXPECT_EQ(read.career.arenaIndex, 0);
    EXPECT_EQ(read.counters.maxCardMultiplier, 0);
    EXPECT_EQ(read.service.countryCode, "");
    EXPECT_TRUE(read.collection.equipped.empty());
    EXPECT_EQ(read.economy.gems, INT_MAX);
    EXPECT_EQ(read.career.globalBoard, INT_MIN);
    EXPECT_EQ(read.service.lastSeenUtc, INT64_MAX);
    EXPECT_EQ(read.ads.incomeX2RemainingSec, std::numeric_limits<float>::max());
}

struct Saving : testing::Test {
    // Replaces the stored profile before loading, and passes on the service's own reference rather
    // than a copy.
    SaveData& Load(std::string_view text) {
        preferences.SetString("kestrava_profile", text);
        return service.Load();
    }

    // Ticks in steps of one second, so a delay is reached by adding up, as in a running game, and
    // not in one leap.
    void Wait(int seconds) {
        for (int second = 0; second < seconds; ++second)
            service.Tick(1);
    }

    LogCapture log;
    FlakyPreferences preferences;
    SaveService service{preferences};
};

TEST_F(Saving, AnUnreadableTextIsKeptAsideAndANewGameBegins) {
    // A parser that calls itself for each bracket would need 100,000 nested calls here.
    const std::string deeplyNested = std::string(100'000, '[') + std::string(100'000, ']');
    int copies = 0;
    for (const std::string& text : {std::string("{}"), std::string(R"({"schemaVersion":3,"econ)"), deeplyNested,
                                    std::string("[1]"), std::string(R"("text")")}) {
        log.Clear();
        EXPECT_EQ(Load(text).career.arenaIndex, 1);
        EXPECT_FALSE(service.HasLoadedSave());
        EXPECT_EQ(service.Notice(), StoredDocumentNotice::SetAside);
        // Saving puts the new game in place of the bad text, so the load after it finds a proper
        // save.
        service.SaveNow("session_start");
        service.Load();
        EXPECT_TRUE(service.HasLoadedSave());
        // Each set-aside text gets a name of its own: the first ends in ".damaged", the next in
        // ".damaged-2", up to ".damaged-5". An earlier copy is thus never overwritten.
        const std::string copy =
            ++copies == 1 ? "kestrava_profile.damaged" : "kestrava_profile.damaged-" + std::to_string(copies);
        // Comparing inside EXPECT_TRUE keeps the 200,000 brackets out of a failure message.
        EXPECT_TRUE(preferences.GetString(copy, "") == text);
        EXPECT_TRUE(log.Contains("[Save] The save as it was is kept as " + copy + "."));
    }
}

TEST_F(Saving, AFieldOfTheWrongKindStartsAnewAndEverythingElseLoads) {
    // Holds six values of the wrong kind next to good ones, and 1e400, which is of the right kind
    // but too large for a double and so becomes DBL_MAX.
    const std::string text = R"({"schemaVersion":3,"economy":{"cash":1e400,"gems":"12"},"ads":[],
        "career":{"arenaIndex":4,"won":[1,0,true],"lostTo":7},"service":{"countryCode":5,"sessionCount":9},
        "scouting":{"showcase":[{"personId":"c02","priceCash":"lots"},3]}})";
    const SaveData& data = Load(text);
    EXPECT_TRUE(service.HasLoadedSave());
    EXPECT_EQ(service.Notice(), StoredDocumentNotice::Repaired);
    EXPECT_EQ(data.economy.cash, DBL_MAX);
    EXPECT_EQ(data.economy.gems, 0);
    EXPECT_EQ(data.career.arenaIndex, 4);
    // Numbers don't pass for booleans, so the 1 reads as false. Bad entries keep their place, so
    // that the true stays at index 2.
    EXPECT_THAT(data.career.won, ElementsAre(false, false, true));
    EXPECT_EQ(data.service.countryCode, "RU");
    EXPECT_EQ(data.service.sessionCount, 9);
    EXPECT_EQ(data.scouting.showcase.at(0).personId, "c02");
    // The entry that was a plain 3 still counts, as an entry with starting values.
    EXPECT_EQ(data.scouting.showcase.size(), 2);
    EXPECT_TRUE(log.Contains(R"([Save] "economy.gems" holds a string, which its field can't hold)"));
    EXPECT_TRUE(log.Contains(R"("ads" holds an array)"));
    EXPECT_TRUE(log.Contains(R"("career.won[0]" holds a number)"));
    EXPECT_TRUE(log.Contains(R"("scouting.showcase[1]" holds a number)"));
    // Repairing drops what couldn't be read, so the text is also kept in full.
    EXPECT_TRUE(preferences.GetString("kestrava_profile.damaged", "") == text);
}

TEST_F(Saving, ASaveFromANewerVersionIsKeptBeforeItIsOverwritten) {
    // Layout 999 is above the current 3. Known fields load as usual, but saving would drop
    // "novelty", hence the copy under ".newer".
    const std::string text = R"({"schemaVersion":999,"economy":{"gems":5},"novelty":{"kept":true}})";
    EXPECT_EQ(Load(text).economy.gems, 5);
    EXPECT_EQ(service.Notice(), StoredDocumentNotice::None);
    service.SaveNow("session_start");
    EXPECT_TRUE(preferences.GetString("kestrava_profile.newer", "") == text);
    EXPECT_TRUE(log.Contains("layout 999"));
}

TEST_F(Saving, ThePlayerHearsOnceThatSavesFailUntilOneWorks) {
    Load("");
    int failures = 0;
    int saves = 0;
    const Subscription failed = service.OnSaveFailed.Subscribe([&] { ++failures; });
    const Subscription saved = service.OnSaved.Subscribe([&] { ++saves; });
    preferences.failing = true;
    for (int attempt = 0; attempt < 3; ++attempt)
        service.SaveNow("fight_result");
    // Three failures in a row raise OnSaveFailed once. The success that follows arms it again, so
    // the fourth failure makes the count 2.
    EXPECT_EQ(std::pair(failures, saves), std::pair(1, 0));
    preferences.failing = false;
    service.SaveNow("fight_result");
    preferences.failing = true;
    service.SaveNow("fight_result");
    EXPECT_EQ(std::pair(failures, saves), std::pair(2, 1));
}

TEST_F(Saving, AChangeIsSavedAfterThirtySecondsAndAFailureRetried) {
    Load("");
    // Time without changes doesn't count towards the thirty seconds: after these 100 s a change
    // still waits, as the zero flushes at 29 s show.
    Wait(100);
    service.MarkDirty();
    Wait(29);
    service.MarkDirty();
    EXPECT_EQ(preferences.flushes, 0);

    preferences.failing = true;
    Wait(30);
    EXPECT_THAT(log.Problems(), ElementsAre("[Save] Write failed (auto): disk full"));
    preferences.failing = false;
    Wait(100);
    // One failed and one successful attempt; the counter goes up before the store throws. After
    // the success nothing is left to save, so the rest of the 100 s adds no flush.
    EXPECT_EQ(preferences.flushes, 2);
    EXPECT_FALSE(preferences.HasKey("kestrava_profile.damaged"));
}

TEST_F(Saving, AFailingWriterLeavesTheStoredTextAlone) {
    Load(R"({"schemaVersion":3})");
    // A subscriber that throws ends the save before anything is stored. SaveNow logs the error
    // instead of passing it on.
    const Subscription writer = service.OnBeforeSave.Subscribe([] { throw Error("half written"); });
    service.SaveNow("quit");
    EXPECT_TRUE(log.Contains("[Save] Write failed (quit): half written"));
    EXPECT_EQ(preferences.GetString("kestrava_profile", ""), R"({"schemaVersion":3})");
}

TEST_F(Saving, TheFirstLayoutGetsALadderForItsArena) {
    const SaveData& data = Load(R"({"schemaVersion":1,"career":{"arenaIndex":4,"arenasCleared":[9]}})");
    EXPECT_EQ(data.schemaVersion, 3);
    EXPECT_EQ(data.career.boardInArena, 1);
    // Arena 4 starts at global board 5, since arena 3 holds boards 3 and 4. The cleared arenas are
    // worked out anew as all those below 4, and the stray 9 goes.
    EXPECT_EQ(data.career.globalBoard, 5);
    EXPECT_EQ(data.career.won, std::vector<bool>(9));
    EXPECT_THAT(data.career.arenasCleared, ElementsAre(1, 2, 3));
    Wait(30);
    // A migrated save counts as changed: it is written after thirty seconds without a call to
    // MarkDirty.
    EXPECT_EQ(preferences.flushes, 1);
}

TEST_F(Saving, TheSecondLayoutIsBroughtWithinItsArena) {
    const SaveData& data = Load(R"({"schemaVersion":2,"fightMachine":{"cursor":12},
        "career":{"arenaIndex":3,"boardInArena":5,"winsOver":[2,-1],"arenasCleared":[2]}})");
    // Arena 3 has only two boards, so board 5 becomes 2, which is global board 4.
    EXPECT_EQ(data.career.boardInArena, 2);
    EXPECT_EQ(data.career.globalBoard, 4);
    EXPECT_THAT(data.career.winsOver, ElementsAre(2, 0, 0, 0, 0, 0, 0, 0, 0));
    // Arena 1 must have been cleared on the way to arena 3; it is added behind the stored entry.
    EXPECT_THAT(data.career.arenasCleared, ElementsAre(2, 1));
    EXPECT_EQ(data.fightMachine.cursor, 8);
}

TEST(BalanceMigration, AnOldSaveGetsItsBoardsPowerInItsOwnProportions) {
    SaveData old;
    old.career.globalBoard = 9;
    old.skills = {.skillLevels = {300, 100, 100, 0}, .incomeLevels = {50, 1}};
    old.scouting.showcase.resize(5);

    // 7 is the current balance, so nothing may change, not even the five showcase entries.
    old.balanceVersion = 7;
    SaveData data = old;
    BalanceMigration::Apply(data);
    EXPECT_EQ(ToJson(data), ToJson(old));

    data.balanceVersion = 4;
    BalanceMigration::Apply(data);
    EXPECT_EQ(data.balanceVersion, 7);
    EXPECT_NEAR(data.career.boardEntryPower / EconomyFormulas::ExpectedPower(9), 1.03, 0.03);
    // Striking had 300 of 500 levels, a share of 0.6. Its new level must supply the same share of
    // the board's power.
    EXPECT_NEAR(EconomyFormulas::SkillPower(SkillType::Striking, data.skills.skillLevels[0]) /
                    data.career.boardEntryPower,
                0.6, 0.02);
    EXPECT_EQ(data.skills.skillLevels[3], 15);
    // The 50 is above the new minimum and stays; the 1 and the two missing levels are raised to
    // 20.
    EXPECT_THAT(data.skills.incomeLevels, ElementsAre(50, 20, 20, 20));
    EXPECT_TRUE(data.scouting.showcase.empty());
}

} // namespace

} // namespace Kestrava::Core
