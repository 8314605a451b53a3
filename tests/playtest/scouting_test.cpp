/*
 * Plays the scouting tab: rolls, showcase hires, refreshes, the rarity filter and the scout's own
 * upgrade. A test sets the wallet, and where needed the showcase and the owned cards, in the save,
 * and then lets Scout open the tab and run the rest of the script. All preparation has to come
 * before Scout, because the script plays on the save as it was edited. Results are read from the
 * printed lines, from snapshots in the middle of the script and from the save left at the end.
 */
#include "playtest/journey.h"

namespace Kestrava::Playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* Striker = "c01";
constexpr const char* Wrestler = "c02";
constexpr const char* RareStriker = "c11";

/// A player whose scouting tab is unlocked, and whom no popup greets.
class Scouting : public Journey {
protected:
    void SetUp() override {
        EditSave({{"counters", {{"fightsTotal", 5}}}});
        // Giving the calendar the day of the daily quests marks today's reward as taken, so the
        // tab can be tapped straight after loading.
        EditSave({{"retention", {{"calendarLastDayLocal", Stored()["retention"]["dailyQuestsDayLocal"]}}}});
    }

    /// Plays the script on the scouting tab, as a first start so that no offer opens.
    Transcript Scout(const std::string& script) {
        // Reset here and not in SetUp because each play is a start of its own, and
        // AHireSurvivesACrash scouts twice.
        EditSave({{"service", {{"sessionCount", 0}}}});
        return Play("wait 3\n tap nav-scouting\n" + script);
    }

    void SetWallet(double cash, int gems) { EditSave({{"economy", {{"cash", cash}, {"gems", gems}}}}); }
    /// They become the rows from 1 on: row 0 is the market's own pick, and any that are left over are rolled.
    void SetShowcase(Json offers) {
        // The placeholder takes index 0, so the first offer passed in is the one that
        // tr-row-hire:1 buys. The list is taken by value, which leaves the caller's own unchanged.
        offers.insert(offers.begin(), Offer("", 0));
        EditSave({{"scouting", {{"showcase", offers}, {"showcaseRemainingSec", 200}}}});
    }
    // Puts the card into the first corner slot as well. The wrestling coach of the free roll goes
    // to the second, so this suits a striking coach such as RareStriker.
    void Own(const char* id, int stars) {
        EditSave({{"collection",
                   {{"cards", Json::array({{{"personId", id}, {"owned", true}, {"stars", stars}}})},
                    {"equipped", {id, "", "", "", ""}}}}});
    }

    // The duplicate flag is not worked out from the owned cards; a test that offers an owned card
    // must pass true itself.
    static Json Offer(const char* id, double price, bool isDuplicate = false) {
        return {{"personId", id}, {"priceCash", price}, {"wasOwnedAtRoll", isDuplicate}};
    }

    /// The stars of each owned card.
    static std::map<std::string, int> Owned(const Json& document) {
        std::map<std::string, int> stars;
        for (const Json& card : document["collection"]["cards"])
            if (card["owned"])
                stars[card["personId"]] = card["stars"];
        return stars;
    }
};

} // namespace

TEST_F(Scouting, TheFirstRareRollIsFreeAndGivesAWrestlingCoach) {
    SetWallet(0, 45);
    const Transcript run = Scout(R"(text scouting-gear-rare-price
        tap scouting-gear-rare
        text scouting-reveal-role
        text scouting-reveal-bonus-title
        tap scouting-reveal-equip
        text scouting-gear-rare-price
        state
        tap scouting-gear-epic
        tap scouting-gear-rare
        tap scouting-reveal-close)");

    // After the free roll the price is 40 gems. The Epic roll is refused at 45, and the second
    // Rare roll leaves 45 - 40 = 5.
    EXPECT_THAT(std::span(run.lines).first(4), ElementsAre("Free", "Wrestling · RARE", "+12% Wrestling", "40"));
    const Json afterFreeRoll = run.JsonAt(4);
    // Asserted because the next line dereferences begin(), which is not allowed on an empty map.
    ASSERT_EQ(Owned(afterFreeRoll).size(), 1);
    EXPECT_EQ(afterFreeRoll["collection"]["equipped"][1], Owned(afterFreeRoll).begin()->first);
    EXPECT_EQ(afterFreeRoll["economy"]["gems"], 45);
    EXPECT_EQ(Stored()["economy"]["gems"], 5) << "the Epic roll is refused, and the second Rare one paid for";
}

TEST_F(Scouting, ARefreshCostsFiveGemsUnlessItIsFree) {
    SetWallet(0, 9);
    // The array is spelled out because braces around a single Json value may be read as a copy of
    // that value instead of a list, depending on the compiler.
    SetShowcase(Json::array({Offer(Striker, 1000)}));
    EditSave({{"scouting", {{"freeRefreshFlag", true}}}});
    // The first refresh is free, the second takes the gems from 9 to 4, and the third is refused.
    // The last step only needs row 4 to be shown, which proves that the rows left out of the
    // showcase were filled.
    const Transcript run = Scout(R"(text scouting-refresh
        tap scouting-refresh
        text scouting-refresh
        text scouting-slots
        tap scouting-refresh
        text scouting-slots
        tap scouting-refresh
        text scouting-slots
        text .tr-row:4)");

    EXPECT_THAT(std::span(run.lines).first(2), ElementsAre("Free", "5"));
    EXPECT_NE(run.lines[3], run.lines[2]);
    EXPECT_EQ(run.lines[4], run.lines[3]) << "four gems buy nothing";
    EXPECT_EQ(Stored()["economy"]["gems"], 4);
    // The showcase was saved with 200 seconds left, so a value above 290 means that a refresh
    // restarted the timer.
    EXPECT_GT(Stored()["scouting"]["showcaseRemainingSec"], 290);
}

TEST_F(Scouting, AHireSurvivesACrash) {
    SetWallet(1'000'000, 0);
    SetShowcase({Offer(RareStriker, 5'000'000), Offer(Wrestler, 600'000)});
    // With a million in cash, the offer of 5 million is refused and the one of 600,000 goes
    // through. Tapping the sold row again must not charge twice, and the crash leaves no orderly
    // exit to save the hire.
    const Transcript run = Scout(R"(tap tr-row-hire:1
        text .tr-row__name:2
        tap tr-row-hire:2
        text scouting-reveal-name
        tap scouting-reveal-close
        text tr-row-hire:2
        tap tr-row-hire:2
        crash)");
    EXPECT_THAT(run.lines[1], testing::StrCaseEq(run.lines[0]));
    EXPECT_EQ(run.lines[2], "Hired");

    const Transcript restart = Scout("text scouting-slots\n state");
    EXPECT_THAT(restart.lines[0], testing::AllOf(HasSubstr("5M"), Not(HasSubstr("600K"))))
        << "only the unsold offer returns";
    const Json document = restart.JsonAt(1);
    EXPECT_THAT(Owned(document), ElementsAre(testing::Pair(Wrestler, 0)));
    // 1,000,000 - 600,000 leaves 400,000, and the tolerance covers income earned while playing.
    EXPECT_NEAR(document["economy"]["cash"], 400'000, 1000);
}

TEST_F(Scouting, ADuplicateThatCompletesACardIsTheOneRevealed) {
    SetWallet(1000, 0);
    Own(RareStriker, 4);
    SetShowcase({Offer(RareStriker, 100, true), Offer(Striker, 100)});
    // The duplicate lifts the card from four stars to five, and the row already quotes the
    // resulting 24%. The common striker bought next gives 5%, so against the equipped card it
    // shows 5 - 24 = -19.
    const Transcript run = Scout(R"(text tr-row-bonus-value:1
        tap tr-row-hire:1
        text scouting-reveal-bonus-title
        text scouting-reveal-progress-value
        text scouting-reveal-merge
        text scouting-reveal-equip
        tap scouting-reveal-close
        tap tr-row-hire:2
        text scouting-reveal-bonus-diff)");

    EXPECT_THAT(run.lines,
                ElementsAre("+24% Striking", "+24% Striking", "5/5", "Duplicate: +1 star", "In your corner", "(-19%)"));
}

TEST_F(Scouting, TheFilterShowsOneRarity) {
    SetShowcase({Offer(Striker, 100), Offer(RareStriker, 100)});
    // Segments are counted from 0, with All first and Common second, so index 2 is Rare.
    const Transcript run = Scout(R"(text scouting-rarity-segs
        tap .sg.pressable:2
        text scouting-slots
        tap nav-home
        tap nav-scouting
        text scouting-slots)");

    EXPECT_THAT(run.lines[0], testing::EndsWith("MYTHIC"));
    EXPECT_THAT(run.lines[1], testing::AllOf(HasSubstr("Rare"), Not(HasSubstr("Common"))));
    EXPECT_THAT(run.lines[2], HasSubstr("Common")) << "the tab opens on All";
}

TEST_F(Scouting, TheScoutIsUpgradedForCashAndTheWaitSkippedForGems) {
    SetWallet(1e9, 7);
    // The snapshot is taken while the second upgrade is still running, which is why it has level 3
    // as its target. The skip then costs 5 of the 7 gems.
    const Transcript run = Scout(R"(text .scouting-chances
        tap scouting-bridge
        tap scouting-upgrade
        text scouting-dept-title
        tap scouting-upgrade
        text scouting-skip-price-label
        state
        tap scouting-skip-upgrade
        tap scouting-dept-close
        text scouting-scout-level)");

    EXPECT_EQ(run.lines[0], "Common 80% Rare 17% Epic 3% Legendary —");
    EXPECT_THAT(run.lines[1], HasSubstr("2")) << "the first upgrade takes no time";
    EXPECT_EQ(run.lines[2], "5");
    EXPECT_EQ(run.JsonAt(3)["scouting"]["scoutUpgrade"]["targetLevel"], 3);
    EXPECT_LT(run.JsonAt(3)["economy"]["cash"], 1e9);
    EXPECT_EQ(run.lines[4], "Level 3");
    EXPECT_EQ(Stored()["scouting"]["scoutLevel"], 3);
    EXPECT_EQ(Stored()["scouting"]["scoutUpgrade"]["active"], false);
    EXPECT_EQ(Stored()["economy"]["gems"], 2);
}

} // namespace Kestrava::Playtest
