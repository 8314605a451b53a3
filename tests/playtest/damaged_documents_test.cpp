/*
 * Checks how the game copes with a lost or damaged screen document. Each entry of Screens names a
 * document and the script that brings it up, and DamagedInstall replaces that document in its own
 * copy of the game and plays the script. A missing document must cost only its screen, while one
 * that cannot be parsed or lacks its outermost element must be reported by name.
 */
#include "playtest/install_copy.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>
#include <regex>

namespace Kestrava::Playtest {
namespace {

using testing::HasSubstr;

/// A screen's document, its outermost element, and what brings it up in a new game.
struct Screen {
    // The file name without ".xml", which is also the name of the test case.
    const char* document;
    // The value of the element's name attribute.
    const char* outermost;
    // Script commands, run after the game has loaded and before one more second of waiting.
    const char* open;
};

// The daily reward opens by itself in a new game, so its own entry only waits and the others close
// it first. Scouting and Corner need five fights before their tabs open.
const Screen Screens[] = {
    {"ScoutingScreen", "scouting-screen", "tap daily-close\n fights 5\n wait 4\n tap nav-scouting"},
    {"CornerScreen", "corner-screen", "tap daily-close\n fights 5\n wait 4\n tap nav-corner"},
    {"ShopScreen", "shop-screen", "tap daily-close\n tap nav-shop"},
    {"TournamentsScreen", "tournaments-screen", "tap daily-close\n tap nav-tournaments"},
    {"PvpScreen", "pvp-screen", "tap daily-close\n tap nav-pvp"},
    {"SettingsScreen", "settings-overlay", "tap daily-close\n tap avatar"},
    {"CareerMapModal", "career-overlay", "tap daily-close\n tap career"},
    {"TasksModal", "tasks-overlay", "tap daily-close\n tap btn-tasks"},
    {"IncomeX2Modal", "incomex2-overlay", "tap daily-close\n tap btn-x2"},
    {"DailyRewardModal", "daily-overlay", "wait 0"},
    {"OfflineReturnModal", "offline-overlay", "tap daily-close\n away 7200"},
    {"OfflineCapUpgradeModal", "offline-cap-overlay", "tap daily-close\n tap income-pill"},
    {"OfferModal", "offer-overlay", "tap daily-close\n tap income-pill\n tap offline-cap-no-ads-buy"},
};

/// A copy of the game in which one document may be damaged.
class DamagedInstall : public testing::TestWithParam<Screen> {
protected:
    /// The document as the game will read it, or none at all.
    void Replace(const std::optional<std::string>& text) const { install.Replace(document, text); }
    std::string Original() const { return install.Original(document); }

    /// Starts a new game, brings the screen up and plays on.
    InstallCopy::Run Play(const std::string& then = "") const {
        return install.Play(fmt::format("wait 3\n {}\n wait 1\n {}\n", GetParam().open, then));
    }

    InstallCopy install;
    // Has to come after install, which it is built from. It is empty when the asset is not found,
    // which the first test checks.
    std::string document = install.FindAsset(std::string(GetParam().document) + ".xml");
};

std::string NameOf(const testing::TestParamInfo<Screen>& screen) {
    // GoogleTest accepts only letters, digits and underscores here, and the names must be unique,
    // so no document may appear twice in Screens.
    return screen.param.document;
}

} // namespace

TEST_P(DamagedInstall, AMissingDocumentIsReportedAndTheGamePlaysOnWithoutItsScreen) {
    ASSERT_FALSE(document.empty());
    const Screen& screen = GetParam();
    // Proves that the script really reaches the screen while the document is whole. Otherwise a
    // script that opens nothing would make the run below meaningless.
    const InstallCopy::Run intact = Play(fmt::format("where {}", screen.outermost));
    ASSERT_EQ(intact.status, 0) << intact.log;

    Replace(std::nullopt);
    const InstallCopy::Run run = Play("fights 1");
    EXPECT_EQ(run.status, 1) << "a problem is logged, and the game still quits";
    EXPECT_THAT(run.log, HasSubstr(fmt::format("документ {} не найден", screen.document)));
    // The printed result of a fight shows that play went on after the failed screen.
    EXPECT_THAT(run.out, HasSubstr("\"won\":")) << run.log;
}

TEST_P(DamagedInstall, ABrokenDocumentOrALostElementStopsTheStartNamingIt) {
    const Screen& screen = GetParam();
    const std::string original = Original();

    // The text ends inside a tag but still carries the expected name, so the fault reported must
    // come from parsing and not from a missing element.
    Replace("<ui>\n  <div name=\"" + std::string(screen.outermost));
    InstallCopy::Run run = Play();
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.log, HasSubstr(fmt::format("{}.xml:", screen.document)));

    const std::string named = fmt::format("name=\"{}\"", screen.outermost);
    // Without this, a document whose name is written differently would pass through the
    // replacement unchanged.
    ASSERT_THAT(original, HasSubstr(named));
    // The name goes into the expression unescaped, which works because the names in Screens hold
    // only letters, digits and hyphens.
    Replace(std::regex_replace(original, std::regex(named), "name=\"renamed\""));
    run = Play();
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.log, HasSubstr(fmt::format("No element \"{}\"", screen.outermost)));
}

INSTANTIATE_TEST_SUITE_P(Screens, DamagedInstall, testing::ValuesIn(Screens), NameOf);

} // namespace Kestrava::Playtest
