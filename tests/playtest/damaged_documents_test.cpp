#include "base/files.h"
#include "base/temp_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <regex>

#include <sys/wait.h>

namespace Kestrava::Playtest {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

/// A screen's document, its outermost element, and what brings it up in a new game.
struct Screen {
    const char* document;
    const char* outermost;
    const char* open;
};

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

/// A copy of the game beside its own assets, of which one document may be damaged. The other assets are links to the
/// real ones, so that the copy costs little.
class DamagedInstall : public testing::TestWithParam<Screen> {
protected:
    DamagedInstall() {
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("kestrava-playtest");
        const fs::path home = program.parent_path().parent_path();
        fs::create_directories(folder / "bin");
        // The program finds its assets from its own path, which a symbolic link would not change.
        std::error_code elsewhere;
        fs::create_hard_link(program, folder / "bin/kestrava-playtest", elsewhere);
        if (elsewhere)
            fs::copy_file(program, folder / "bin/kestrava-playtest");
        fs::create_directory_symlink(fs::canonical(home / "baked"), folder / "baked");
        const fs::path assets = fs::canonical(home / "assets");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
            const fs::path copy = folder / "assets" / entry.path().lexically_relative(assets);
            if (entry.is_directory())
                fs::create_directories(copy);
            else if (entry.is_regular_file())
                fs::create_symlink(entry.path(), copy);
            if (entry.path().filename() == std::string(GetParam().document) + ".xml")
                document = copy;
        }
    }

    /// The document as the game will read it, or none at all.
    void Replace(const std::optional<std::string>& text) const {
        fs::remove(document);
        if (text)
            WriteFile(document, *text);
    }
    std::string Original() const { return ReadFile(fs::read_symlink(document)); }

    struct Run {
        int status;
        std::string out;
        std::string log;
    };

    /// Starts a new game, brings the screen up and plays on.
    Run Play(const std::string& then = "") const {
        WriteFile(folder / "script", fmt::format("wait 3\n {}\n wait 1\n {}\n", GetParam().open, then));
        const std::string command =
            fmt::format("cd '{}' && bin/kestrava-playtest --start-utc 1780315200 script >out 2>log", folder.Path());
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(folder / "out"), ReadFile(folder / "log")};
    }

    TempFolder folder;
    fs::path document;
};

std::string NameOf(const testing::TestParamInfo<Screen>& screen) {
    return screen.param.document;
}

} // namespace

TEST_P(DamagedInstall, AMissingDocumentIsReportedAndTheGamePlaysOnWithoutItsScreen) {
    ASSERT_FALSE(document.empty());
    const Screen& screen = GetParam();
    const Run intact = Play(fmt::format("where {}", screen.outermost));
    ASSERT_EQ(intact.status, 0) << intact.log;

    Replace(std::nullopt);
    const Run run = Play("fights 1");
    EXPECT_EQ(run.status, 1) << "a problem is logged, and the game still quits";
    EXPECT_THAT(run.log, HasSubstr(fmt::format("документ {} не найден", screen.document)));
    EXPECT_THAT(run.out, HasSubstr("\"won\":")) << run.log;
}

TEST_P(DamagedInstall, ABrokenDocumentOrALostElementStopsTheStartNamingIt) {
    const Screen& screen = GetParam();
    const std::string original = Original();

    Replace("<ui>\n  <div name=\"" + std::string(screen.outermost));
    Run run = Play();
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.log, HasSubstr(fmt::format("{}.xml:", screen.document)));

    const std::string named = fmt::format("name=\"{}\"", screen.outermost);
    ASSERT_THAT(original, HasSubstr(named));
    Replace(std::regex_replace(original, std::regex(named), "name=\"renamed\""));
    run = Play();
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.log, HasSubstr(fmt::format("No element \"{}\"", screen.outermost)));
}

INSTANTIATE_TEST_SUITE_P(Screens, DamagedInstall, testing::ValuesIn(Screens), NameOf);

} // namespace Kestrava::Playtest
