#include "platform/render/gl/image.h"
#include "playtest/journey.h"
#include "playtest/played_game.h"
#include "ui/kit/design_tokens.h"

namespace Kestrava::Playtest {
namespace {

using namespace Engine;

struct Refusal {
    const char* popup;
    std::vector<const char*> taps; ///< The last opens the popup, or is refused inside it.
    bool refusedByTap;             ///< Else the refusal comes from elsewhere while the popup is open.
};

/// A player with no money, whose scouting tab is open and whom no popup greets.
class Toasts : public Journey, public testing::WithParamInterface<Refusal> {
protected:
    void SetUp() override {
        EditSave({{"counters", {{"fightsTotal", 5}}},
                  {"economy", {{"cash", 0}, {"gems", 0}}},
                  {"service", {{"sessionCount", 0}}}});
        EditSave({{"retention", {{"calendarLastDayLocal", Stored()["retention"]["dailyQuestsDayLocal"]}}}});
        game.emplace(PlayOptions{.dataPath = folder / "data", .seed = seed, .startUtc = InstallUtc + seed});
        game->Host().Run(3);
    }

    void Tap(std::string_view target) { game->Press(game->Reach(target), 0.05); }

    /// The colour of the toast's left end, where no letter is, in a shot of the frame.
    Pixel ToastBody() {
        const std::vector<Element> toasts = game->Ui().FindShown("Toast");
        if (toasts.empty())
            throw std::runtime_error("No toast is shown.");
        const Box box = toasts[0].PanelBox();
        const Vec2 point = toasts[0].GetPanel()->PanelToScreen({box.left + BodyInset, (box.top + box.bottom) / 2});
        const Image shot = game->Host().Capture();
        return shot.At(static_cast<int>(point.x), shot.size.y - 1 - static_cast<int>(point.y));
    }

    /// Canvas units: inside the border, short of the text.
    static constexpr float BodyInset = 24;
    std::optional<PlayedGame> game;
};

} // namespace

TEST_P(Toasts, AToastStandsOverThePopupItAnswers) {
    for (const char* target : GetParam().taps)
        Tap(target);
    if (!GetParam().refusedByTap)
        game->Root().State().TrySpendGems(1'000, "test");
    // A toast is wholly opaque from 0.3 s to 0.8 s of its life.
    game->Host().Run(0.4);
    const Pixel body = ToastBody();
    const Color tone = Core::DesignTokens::FightZoneBg;
    const std::array expected{tone.r, tone.g, tone.b};
    for (std::size_t channel = 0; channel < expected.size(); ++channel)
        EXPECT_NEAR(body[channel], 255 * expected[channel], 4) << "channel " << channel << " is dimmed";
}

INSTANTIATE_TEST_SUITE_P(
    Popups, Toasts,
    testing::Values(Refusal{"ScoutDepartment", {"nav-scouting", "scouting-bridge", "scouting-upgrade"}, true},
                    Refusal{"StoreStandIn", {"nav-shop", "shop-buy-gems_100"}, false}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.popup); });

} // namespace Kestrava::Playtest
