/*
 * Exercises the scouting service inside a whole game: the showcase of five offers, the pacing
 * discount on slot 0, guaranteed rolls, the gem badge, timed scout upgrades and the loading of
 * sound and damaged saves. Payment and delivery are passed in as callbacks, so the tests hand over
 * those of TestWorld, which spend from the real game state. Refusals are checked by comparing
 * snapshots of the document or by the balance left. The last two tests build their own worlds from
 * tiny card lists to reach cases that the shipped cards do not give.
 */
#include "test_world.h"

#include "meta/scouting/trainer_pacing_math.h"

namespace Kestrava::Testing {

namespace {

using Core::Rarity;

struct ScoutingTest : WorldTest {
    Scouting::ScoutingService& scouting = game.Scouting();

    // Brings the pacing wave to the point where slot 0 gets its 30 percent discount, through
    // bought skill levels together with recorded fights. The cash that the skills do not use stays
    // in the state.
    void FillWave() {
        state.AddCash(1e6);
        state.BuySkills(Core::SkillType::Striking, 15);
        for (int fight = 0; fight < 4; ++fight) {
            scouting.RecordFight();
        }
    }
};

TEST_F(ScoutingTest, AnOfferIsSoldOnceAndPricesHoldUntilThen) {
    scouting.OpenShowcase();
    const double frozen = Document().scouting.showcaseIncomePerMinute;
    const std::string before = Snapshot();
    // With no cash or gems each call returns false, so the chain does not stop early and all three
    // are tried.
    EXPECT_FALSE(scouting.TryBuySlot(1, payCash, addCard) || scouting.TryInstantRefresh(payGems) ||
                 scouting.TryStartScoutUpgrade(payCash));
    EXPECT_EQ(Snapshot(), before);

    Buy("perm_income_x2");
    // Fifty refreshes under a doubled income must neither repeat a person among the five slots nor
    // move the income that prices are based on.
    for (int refresh = 0; refresh < 50; ++refresh) {
        scouting.Tick(300);
        std::set<std::string> offered;
        for (int index = 0; index < 5; ++index) {
            offered.insert(scouting.GetSlot(index)->personId);
        }
        ASSERT_EQ(offered.size(), 5u);
    }
    EXPECT_EQ(Document().scouting.showcaseIncomePerMinute, frozen);

    // Cash for two purchases makes sure that the second one fails because the offer is sold, not
    // for lack of money.
    state.AddCash(2 * scouting.GetSlot(1)->priceCash);
    EXPECT_TRUE(scouting.TryBuySlot(1, payCash, addCard));
    EXPECT_FALSE(scouting.TryBuySlot(1, payCash, addCard));
    EXPECT_EQ(state.Cash(), scouting.GetSlot(1)->priceCash);
    // Only the refresh after a sale takes up the new income, twice the frozen one.
    scouting.Tick(300);
    EXPECT_EQ(Document().scouting.showcaseIncomePerMinute, 2 * frozen);
}

TEST_F(ScoutingTest, AMaxedCardLeavesTheShowcaseAndItsCopiesBecomeCash) {
    scouting.OpenShowcase();
    const std::string id = scouting.GetSlot(2)->personId;
    // The slot changes its offer as the copies arrive, with no Tick or OpenShowcase in between.
    // Cash started at zero, so the balance is exactly what the surplus copies brought.
    AddCopies(id, 7);
    EXPECT_NE(scouting.GetSlot(2)->personId, id);
    EXPECT_EQ(state.Cash(), 30 * game.Economy().EconomyReferenceIncomePerMin());
}

TEST_F(ScoutingTest, ThePacingDiscountFollowsTheWaveUntilACoachImproves) {
    EXPECT_EQ(scouting.TrainerWaveProgress(), 0);
    scouting.OpenShowcase();
    ASSERT_TRUE(scouting.GetSlot(0)->pacing);
    const double fullPrice = scouting.GetSlot(0)->priceCash;
    FillWave();
    scouting.OpenShowcase();
    EXPECT_EQ(scouting.GetSlot(0)->discountPercent, 30);
    // The tolerance of 1 leaves room for rounding the discounted price to whole cash.
    EXPECT_NEAR(scouting.GetSlot(0)->priceCash, 0.7 * fullPrice, 1);

    game.AddCard("c52");
    scouting.OpenShowcase();
    EXPECT_EQ(scouting.GetSlot(0)->priceCash, fullPrice);
    EXPECT_EQ(Scouting::TrainerPacingMath::TargetFights(10), 11);
    // A far target stops at the largest int instead of overflowing.
    EXPECT_EQ(Scouting::TrainerPacingMath::TargetFights(211), std::numeric_limits<int>::max());
}

TEST_F(ScoutingTest, TheFirstRareRollIsAFreeWrestlingCoach) {
    const double power = state.Power();
    // The world has no gems, so the first roll can only succeed for free; the second one asks for
    // 40 and returns an empty id.
    ASSERT_TRUE(game.Collection().Equip(scouting.TryGuaranteedRoll(Rarity::Rare, 40, payGems, addCard)));
    EXPECT_DOUBLE_EQ(state.Power(), power + 0.12 * state.GetSkillBasePower(Core::SkillType::Wrestling));
    EXPECT_EQ(scouting.TryGuaranteedRoll(Rarity::Rare, 40, payGems, addCard), "");
    EXPECT_TRUE(game.Retention().TryClaimQuest(2));
}

TEST_F(ScoutingTest, TheGemBadgeComesBackAfterTheGemsDip) {
    EXPECT_TRUE(scouting.AcknowledgeGearGemsBadge(100));
    // Asking with 79 gems is not a plain query: it makes the service forget the acknowledgement
    // given at 100. The order matters, as 80 gems would otherwise still count as seen.
    EXPECT_FALSE(scouting.ShouldShowGearGemsBadge(100) || scouting.ShouldShowGearGemsBadge(79));
    EXPECT_TRUE(scouting.ShouldShowGearGemsBadge(80));
}

TEST_F(ScoutingTest, AScoutUpgradeEndsByTimerOrForAShareOfItsGems) {
    state.AddCash(1e6);
    // Two starts succeed with no time between them; the next one, 300 seconds later, is refused
    // because an upgrade is still running.
    ASSERT_TRUE(scouting.TryStartScoutUpgrade(payCash) && scouting.TryStartScoutUpgrade(payCash));
    clock.now += 300;
    EXPECT_FALSE(scouting.TryStartScoutUpgrade(payCash) || scouting.TrySkipScoutUpgrade(payGems));
    // Exactly 3 gems are needed with 300 seconds gone, as the balance ends at zero.
    state.AddGems(3, "test");
    EXPECT_TRUE(scouting.TrySkipScoutUpgrade(payGems));
    EXPECT_EQ(state.Gems(), 0);

    scouting.TryStartScoutUpgrade(payCash);
    clock.now += 1800;
    scouting.Tick(0.1f);
    EXPECT_EQ(scouting.TryConsumeScoutUpgradeToast(), 4);
    EXPECT_FALSE(scouting.TryConsumeScoutUpgradeToast());
}

TEST_F(ScoutingTest, ALoadLosesNothingAndRepairsWhatIsInvalid) {
    game.Career().SetBoardEntryPower(state.Power());
    scouting.OpenShowcase();
    AddCopies("c47", 3);
    game.Collection().EquipBest();
    FillWave();
    scouting.OpenShowcase();
    scouting.TryStartScoutUpgrade(payCash);
    scouting.TryStartScoutUpgrade(payCash);

    TestWorld loaded;
    // The document is both assigned and read in, so that the second world's save data and its
    // services start from the same state.
    loaded.save.Data() = Document();
    loaded.game.ReadFrom(Document());
    EXPECT_EQ(loaded.Snapshot(), Snapshot());

    // A copy, since Document() returns the live save data and each call writes the game into it
    // again.
    Core::SaveData damaged = Document();
    damaged.scouting.showcase[3] = damaged.scouting.showcase[1];
    damaged.scouting.scoutUpgrade.targetLevel = 9;
    damaged.scouting.pacingDiscountedPurchaseCount = 10;
    damaged.scouting.showcase[0] = {};
    damaged.collection.cards[0].stars = 9;
    game.ReadFrom(damaged);
    // Each damaged part is repaired by itself: the doubled offer is replaced, the impossible
    // upgrade is dropped, the emptied slot 0 comes back without pacing, and the card with 9 stars
    // gives no manager bonus.
    EXPECT_NE(scouting.GetSlot(3)->personId, scouting.GetSlot(1)->personId);
    EXPECT_FALSE(scouting.IsScoutUpgradeActive() || scouting.GetSlot(0)->pacing);
    EXPECT_EQ(game.Collection().ManagerBonus(), 1.0);
}

TEST(Scouting, AMythicOfferIsPricedAsLegendary) {
    // The first line of a card list is dropped as its header, so this world knows a single card.
    TestWorld world("header\nm,Manager,M,name");
    world.game.Scouting().OpenShowcase();
    EXPECT_EQ(world.game.Scouting().GetSlot(0)->priceCash, 600 * world.game.Economy().EconomyReferenceIncomePerMin());
}

TEST(Scouting, ARollWithNoCardToGiveCostsNothing) {
    TestWorld world("");
    world.state.AddGems(100, "test");
    const std::string before = world.Snapshot();
    // The 100 gems would cover either roll, so the empty result comes from the empty card list
    // alone.
    for (const Rarity rarity : {Rarity::Rare, Rarity::Epic}) {
        EXPECT_EQ(world.game.Scouting().TryGuaranteedRoll(rarity, 80, world.payGems, world.addCard), "");
    }
    EXPECT_EQ(world.Snapshot(), before);
}

} // namespace

} // namespace Kestrava::Testing
