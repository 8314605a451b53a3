/*
 * Checks how money, skills, passive income and loaded saves behave in GameState and
 * EconomyService, largely by which events are raised and in which order. The fixture records
 * events as short labels; a test acts, then Take() returns the labels gathered since the previous
 * Take(), so the exact lists also catch an event too many. EconomyService works on the same
 * GameState, so what it earns shows up in the state's cash.
 */
#include "core/economy_service.h"
#include "core/save_data.h"
#include "support/event_log.h"
#include <climits>
#include <cmath>
#include <gmock/gmock.h>

namespace Kestrava::Core {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum SkillType;

struct PlayerState : testing::Test {
    PlayerState() {
        events.Watch(state.OnCashChanged, "cash");
        events.Watch(state.OnGemsChanged, "gems");
        events.Watch(state.OnGemsGained, "gained");
        events.Watch(state.OnGemsSpent, "spent");
        events.Watch(state.OnSkillBought, "skill bought");
        events.Watch(state.OnSkillPurchased, "skill purchased");
        events.Watch(state.OnIncomeBought, "income bought");
        events.Watch(state.OnIncomePurchased, "income purchased");
        events.Watch(state.OnPowerChanged, "power");
        events.Watch(state.OnInsufficientCurrency, "short");
    }

    // Takes the "cash" event out of the log, so that the next expected list holds only what the
    // tested call raises. Earlier events that nobody took are lost with it.
    void Fund(double cash) {
        state.AddCash(cash);
        events.Take();
    }

    GameState state;
    EconomyService economy{state};
    // Declared after the state, hence destroyed before it, while the events it watches still
    // exist.
    Testing::EventLog events;
};

// The first Striking level costs 42. With 41 the purchase raises only "short"; one more coin makes
// it exact, and a balance of 0 afterwards shows that the refusal took nothing.
TEST_F(PlayerState, ASkillIsBoughtOnlyWithItsFullPrice) {
    SkillPurchase purchase;
    const Subscription listener = state.OnSkillPurchased.Subscribe([&](const SkillPurchase& made) { purchase = made; });
    // A bonus of 1.0 doubles what Striking gives: the reported gain is 2 * 0.461, so PowerDelta
    // already includes the trainers.
    state.RoleTrainerBonusProvider = [](SkillType skill) { return skill == Striking ? 1.0 : -1.0; };
    const double powerBefore = state.Power();
    EXPECT_NEAR(powerBefore, 163.07448 + 43.74616, 1e-4);
    Fund(41);
    EXPECT_FALSE(state.TryBuySkill(Striking));
    EXPECT_THAT(events.Take(), ElementsAre("short"));

    Fund(1);
    EXPECT_TRUE(state.TryBuySkill(Striking));
    EXPECT_THAT(events.Take(), ElementsAre("cash", "skill bought", "skill purchased", "power"));
    EXPECT_THAT(purchase, testing::FieldsAre(Striking, 20, 21, testing::DoubleEq(2 * 0.46106919896150034), 42));
    EXPECT_NEAR(state.Power(), powerBefore + purchase.PowerDelta, 1e-9);
    EXPECT_EQ(state.Cash(), 0);
}

TEST_F(PlayerState, ABatchBuysWhatItCanWithoutComplaint) {
    // 42 + 51 = 93 pays for exactly two levels. The batch stops at the third without raising
    // "short", unlike a refused single purchase.
    Fund(42 + 51);
    EXPECT_EQ(state.BuySkills(Striking, 5), 2);
    EXPECT_THAT(events.Take(), testing::Not(testing::Contains("short")));
}

TEST_F(PlayerState, PassiveIncomeFollowsTheLevelsAndTheBoard) {
    // A new player earns 1 per second, so a tick of 0.1 s adds 0.1. The purchase below doubles the
    // rate from 60 to 120 per minute.
    economy.TickPassive(0.1);
    EXPECT_DOUBLE_EQ(state.Cash(), 0.1);
    Fund(39);
    EXPECT_TRUE(state.TryBuyIncome(0));
    EXPECT_THAT(events.Take(), ElementsAre("cash", "income bought", "income purchased"));
    EXPECT_EQ(state.GetIncomeCost(0), 62);
    EXPECT_EQ(economy.PassiveRatePerMin(), 120);
    economy.BoardProvider = [] { return 2; };
    EXPECT_EQ(economy.PassiveRatePerMin(), 270);
}

TEST_F(PlayerState, TheAdBoostDoesNotStackWithAPermanentTier) {
    economy.ManagerBonusProvider = [] { return 0.1; };
    economy.AdX2ActiveProvider = [] { return true; };
    // 12 * 2.2 is the base reward times 2 for the ad and 1.1 for the manager. The reference income
    // further down has only the 1.1, as the ad is left out of it.
    EXPECT_DOUBLE_EQ(economy.FightReward(1), 12 * 2.2);
    EXPECT_DOUBLE_EQ(economy.ManagerPassiveRateDeltaPerSec(0.25), 0.5);
    EXPECT_DOUBLE_EQ(economy.EconomyReferenceIncomePerMin(), (60 + 80) * 1.1);
    economy.PermIncomeTierProvider = [] { return 2; };
    // Tier 2 with the manager gives 3 * 1.1 = 3.3. If the running ad stacked on it, the result
    // would be 6.6.
    EXPECT_DOUBLE_EQ(economy.IncomeMultiplier(true), 3.3);
}

TEST_F(PlayerState, TheWalletIgnoresNonsenseAndSaturates) {
    state.AddCash(NAN);
    state.AddGems(-1, "test");
    EXPECT_FALSE(state.TrySpendCash(-1));
    EXPECT_FALSE(state.TrySpendGems(-1, "test"));
    // Spending nothing succeeds, yet raises no event, just like the ignored and refused amounts
    // above.
    EXPECT_TRUE(state.TrySpendGems(0, "test"));
    EXPECT_THAT(events.Take(), IsEmpty());

    state.AddGems(3, "");
    EXPECT_FALSE(state.TrySpendGems(5, "test"));
    EXPECT_TRUE(state.TrySpendGems(2, "test"));
    // The reason event comes before the balance event: "gained" or "spent" first, then "gems".
    // Asking for 5 out of 3 gems adds only "short".
    EXPECT_THAT(events.Take(), ElementsAre("gained", "gems", "short", "spent", "gems"));

    // One gem is left, so a plain sum would overflow int; the balance stops at INT_MAX instead.
    state.AddGems(INT_MAX, "test");
    state.AddCash(INFINITY);
    EXPECT_EQ(state.Gems(), INT_MAX);
    EXPECT_EQ(state.Cash(), 1e300);
}

TEST_F(PlayerState, ADamagedSaveIsClampedAndFilledUp) {
    SaveData save;
    save.economy = {.cash = INFINITY, .gems = -4};
    // Only two of the four skill levels are given. The negative one becomes 0, and the missing
    // ones get the starting levels 20 and 15.
    save.skills.skillLevels = {INT_MAX, -7};
    state.ReadFrom(save);
    EXPECT_THAT(events.Take(), ElementsAre("cash", "gems", "power"));
    EXPECT_THAT(state.SkillLevelsSnapshot(), ElementsAre(INT_MAX, 0, 20, 15));
    EXPECT_THAT(state.IncomeLevelsSnapshot(), ElementsAre(1, 0, 0, 0));
    EXPECT_EQ(state.Gems(), 0);
    // INT_MAX + 0 + 20 + 15 would overflow int, so the total saturates as well.
    EXPECT_EQ(state.TotalSkillLevels(), INT_MAX);
    // There is no level above INT_MAX to buy, and the refusal is silent because money isn't what
    // is lacking.
    EXPECT_FALSE(state.TryBuySkill(Striking));
    EXPECT_THAT(events.Take(), IsEmpty());
}

} // namespace

} // namespace Kestrava::Core
