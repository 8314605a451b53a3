/*
 * Checks that player settings are stored as soon as they change, and that texts follow the chosen
 * language. A next run of the game is played by building a second SettingsService or Loc::Binding
 * over the same store. What the second one reads is what really was kept.
 */
#include "base/log.h"
#include "core/flaky_preferences.h"
#include "core/loc.h"
#include "core/settings_service.h"
#include "core/string_tables.h"
#include "support/event_log.h"
#include <gmock/gmock.h>

namespace Kestrava::Settings {

namespace {

using testing::ElementsAre;

struct PlayerSettings : testing::Test {
    Core::SaveData document;
    Core::FlakyPreferences preferences;
    Random rng{1};
    SettingsService settings{document, preferences, rng};
};

TEST_F(PlayerSettings, ANameIsThreeToFifteenLettersDigitsAndSpaces) {
    EXPECT_THAT(settings.PlayerName(), testing::MatchesRegex("Champ[1-9][0-9]{3}"));
    // Length is counted in UTF-16 units after trimming. Each 𐐀 takes two, so eight make 16, one
    // too many, while "𐐀a" below is just long enough with three. The \xff is not valid UTF-8.
    for (const char* name : {"  ab  ", "a_bc", "abcdefghijklmnop", "ab\tc", "abc🥊", "ab\xff", "𐐀𐐀𐐀𐐀𐐀𐐀𐐀𐐀"})
        EXPECT_FALSE(settings.TrySetName(name)) << name;
    for (const char* name : {"Пятнадцать букв", "𐐀a", "\u00a0Zoé 7 "})
        EXPECT_TRUE(settings.TrySetName(name)) << name;
    // The last accepted name wins, without the no-break space and the blank around it.
    EXPECT_EQ(SettingsService(document, preferences, rng).PlayerName(), "Zoé 7");
}

TEST_F(PlayerSettings, AreStoredAtOnce) {
    EXPECT_EQ(settings.MusicVolume(), 0.5f);
    settings.SetMusicVolume(1.4f);
    settings.SetSfxVolume(1.4f);
    settings.SetDebugFightTimeScale(3.5f);
    // One flush for each of the three setters; nothing waits for a later save.
    EXPECT_EQ(preferences.flushes, 3);
    const SettingsService nextRun(document, preferences, rng);
    // Music volume ends at 1, whereas sound effects may go beyond it and keep 1.4. The time scale
    // of 3.5 comes back as 2.
    EXPECT_EQ(nextRun.MusicVolume(), 1);
    EXPECT_EQ(nextRun.SfxVolume(), 1.4f);
    EXPECT_EQ(nextRun.DebugFightTimeScale(), 2);
}

TEST_F(PlayerSettings, StillApplyWhenTheStoreFails) {
    const LogCapture log;
    Testing::EventLog events;
    events.WatchArguments(settings.OnMusicVolumeChanged, "{}");
    // Flush now throws. The setter logs that and still announces the new volume.
    preferences.failing = true;
    settings.SetMusicVolume(0.25f);
    EXPECT_THAT(events.Take(), ElementsAre("0.25"));
    EXPECT_TRUE(log.Contains("[Settings] Write failed"));
}

TEST(Loc, FollowsAndRemembersTheChosenLanguage) {
    // There is no "de" table, so the English texts are used. "{1:00}" pads to two digits, turning
    // 2 into "02".
    StringTables tables("de");
    tables.Add("en", R"({"score": "{0} to {1:00}", "blank": ""})", "test");
    tables.Add("ru", R"({"score": "{0} на {1:00}"})", "test");
    Core::MemoryPreferences preferences;
    Testing::EventLog events;
    events.Watch(Loc::OnChanged, "changed");
    {
        const Loc::Binding binding(tables, preferences);
        const LogCapture log;
        EXPECT_EQ(Loc::F("score", 3, 2), "3 to 02");
        EXPECT_EQ(Loc::T("blank"), "blank");
        EXPECT_EQ(Loc::F("absent", 1), "absent");
        EXPECT_THAT(log.Problems(), ElementsAre("[Loc] Missing key: blank", "[Loc] Missing key: absent"));
        // Choosing the language already in use raises nothing, so this row of calls leads to a
        // single "changed".
        for (const char* code : {"", "en", "ru", "ru"})
            Loc::SetLanguage(code);
        EXPECT_THAT(events.Take(), ElementsAre("changed"));
    }
    // The first binding has ended with its block; this one learns "ru" from the preferences alone.
    const Loc::Binding nextRun(tables, preferences);
    EXPECT_EQ(Loc::F("score", 3, 2), "3 на 02");
}

} // namespace

} // namespace Kestrava::Settings
