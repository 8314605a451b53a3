/*
 * Plays the settings window and checks that a changed name, volume, language or privacy answer
 * takes effect and, where it is stored, is still there afterwards. The name lives in the save,
 * while the volumes and the language are read from a preferences file beside it. A further play in
 * the same test acts as a restart on the same data.
 */
#include "playtest/journey.h"

namespace Kestrava::Playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string OpenSettings = "wait 3\n tap daily-close\n tap avatar\n";

class SettingsModal : public Journey {
protected:
    // Reads the file from disk, so it shows what the last play left there; at() throws if the key
    // was never written.
    Json Preference(const std::string& key) const {
        return Json::parse(ReadFile(folder / "data/preferences.json")).at(key);
    }
};

} // namespace

TEST_F(SettingsModal, ABadNameIsRefusedAndAGoodOneIsCutToLengthAndKept) {
    EditSave({{"service", {{"playerName", "Rook"}}}});
    const Transcript run = Play(OpenSettings + R"(
        tap name-input
        type ?!
        tap settings-title
        text name-status
        text name-input
        tap name-input
        type ie Кремень 2000
        tap settings-close
        text player-label)");
    // The refused text gives way to "Rook", and typing goes on from there. The accepted name has
    // 14 characters but 21 bytes in UTF-8, so the limit of 15 counts characters.
    EXPECT_THAT(run.lines, ElementsAre(HasSubstr("3 to 15"), "Rook", "Rookie Кремень"));
    EXPECT_EQ(Stored()["service"]["playerName"], "Rookie Кремень");
}

TEST_F(SettingsModal, TheVolumesFollowADragPastEitherEndAndSurviveARestart) {
    Play(OpenSettings + "drag music-slider 200 40\n drag sfx-slider -200 0\n crash");
    EXPECT_EQ(Preference("settings_music"), 1);
    EXPECT_EQ(Preference("settings_sfx"), 0);

    Play(OpenSettings + "tap sfx-slider");
    EXPECT_EQ(Preference("settings_music"), 1);
    EXPECT_NEAR(Preference("settings_sfx"), 0.5, 0.01);
}

TEST_F(SettingsModal, RussianTakesHoldAtOnceAndSurvivesARestart) {
    const Transcript first = Play(OpenSettings + R"(
        tap language-ru
        text settings-title
        tap settings-close
        tap nav-tournaments
        text tournaments-soon-title
        tap nav-pvp
        text pvp-soon-title)");
    EXPECT_THAT(first.lines, ElementsAre("НАСТРОЙКИ", "ТУРНИРЫ", "БОИ PVP"));
    EXPECT_EQ(Preference("settings_language"), "ru");

    EXPECT_THAT(Play(OpenSettings + "text stats-body").lines, ElementsAre(HasSubstr("Боёв 0")));
}

TEST_F(SettingsModal, ThePrivacyFormOpensAgainOnceItIsAnswered) {
    const std::string answer = "tap privacy-settings-button\n wait 0.5\n tap consent-deny\n wait 0.5\n";
    // A status of 0 means that the script ran through, so the form was shown and answered both
    // times.
    EXPECT_EQ(Attempt(OpenSettings + answer + answer + "tap settings-close").status, 0);
}

} // namespace Kestrava::Playtest
