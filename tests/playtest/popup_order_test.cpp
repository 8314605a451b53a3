#include "playtest/journey.h"
#include "playtest/played_game.h"

namespace Kestrava::Playtest {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// A player past his first fights, whom neither a daily reward nor a session-start offer greets.
class PopupOrder : public Journey {
protected:
    void SetUp() override {
        EditSave({{"counters", {{"fightsTotal", 10}}},
                  {"service", {{"sessionCount", 0}, {"passiveRateSnapshotPerMin", 100}, {"playerName", "Rook"}}}});
        EditSave({{"retention", {{"calendarLastDayLocal", Stored()["retention"]["dailyQuestsDayLocal"]}}}});
    }
};

/// A window of any shape, phone-like or not.
class WindowShapes : public Journey, public testing::WithParamInterface<PixelSize> {};

} // namespace

// A tap reaches only the topmost element, so each tap below fails on a popup that lies under another.
TEST_F(PopupOrder, TheOfflineReturnOpensOverAnOfferLeftOpenInTheBackground) {
    Play(R"(wait 3
        tap fight-offer-get
        wait 0.3
        away 3600
        wait 0.5
        tap offline-collect
        wait 0.5
        tap offer-close)");
}

TEST_F(PopupOrder, AnOfferOpenedFromTheOfflineReturnLiesOverIt) {
    Play(R"(wait 3
        away 7200
        wait 0.5
        tap offline-no-ads-buy
        wait 0.5
        tap offer-close
        wait 0.3
        tap offline-collect)");
}

TEST_F(PopupOrder, TheReviewPromptWaitsUntilTheNameIsTypedAndTheSettingsClosed) {
    EditSave({{"career", {{"arenaIndex", 2}, {"boardInArena", 1}, {"globalBoard", 1}, {"won", std::vector(9, true)}}},
              {"fightMachine", {{"cursor", 9}}},
              {"skills", {{"skillLevels", {90, 90, 90, 90}}}}});
    const Transcript run = Play(R"(wait 3
        tap avatar
        tap name-input
        type ie
        fights 2
        wait 1
        type s
        tap settings-title
        text name-input
        tap settings-close
        wait 0.5
        tap review-later
        text player-label)");
    EXPECT_THAT(run.lines.at(1), HasSubstr(R"("position":10,"won":true)")) << "a title won while he typed";
    EXPECT_THAT(std::span(run.lines).subspan(2), ElementsAre("Rookies", "Rookies"));
}

// Outside a phone's shape the game stands in a column with bars beside it, which the dim must cover too.
TEST_P(WindowShapes, EveryPopupDimsTheWholeWindow) {
    PlayedGame game(PlayOptions{.dataPath = folder / "data", .size = GetParam(), .startUtc = InstallUtc});
    game.Host().Run(3);
    const Box window{0, 0, static_cast<float>(GetParam().x), static_cast<float>(GetParam().y)};
    int popups = 0;
    for (const Panel* panel : game.Ui().Panels()) {
        for (Element popup : panel->Root().FindAll(".ovl")) {
            const bool wasOpen = popup.IsDisplayed();
            popup.Show();
            game.Ui().UpdateLayout();
            const Box box = popup.PanelBox();
            const Vec2 topLeft = panel->PanelToScreen(box.Position());
            const Vec2 bottomRight = panel->PanelToScreen({box.right, box.bottom});
            EXPECT_EQ((Box{topLeft.x, window.bottom - topLeft.y, bottomRight.x, window.bottom - bottomRight.y}), window)
                << popup.Name();
            popup.SetDisplayed(wasOpen);
            ++popups;
        }
    }
    EXPECT_GE(popups, 12);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowShapes,
                         testing::Values(PixelSize{360, 640}, PixelSize{700, 900}, PixelSize{540, 1170}));

} // namespace Kestrava::Playtest
