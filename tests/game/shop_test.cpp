/*
 * Checks what the shop sells, when it sells it and what each purchase leaves in the save. A table
 * of expected results is run against the whole catalog, each product in a world of its own; the
 * other tests follow limited offers, redelivered purchases, income tiers and fighter packs over
 * time. Purchases go through a scripted store that can refuse to pay, counts its charges and keeps
 * a list of unacknowledged purchases. Offers that the shop opens by itself reach the fixture
 * through a subscription, which records them and reports them as presented.
 */
#include "test_world.h"

#include "core/economy_formulas.h"
#include "meta/shop/offer_catalogs.h"

namespace Kestrava::Testing {

namespace {

using Core::FighterPackUnlockReason;
using testing::ElementsAre;

// Stands in for the offer window: each triggered offer is noted as "sku@placement" and at once
// reported as presented, which the reminder cooldown is measured from. The list is declared before
// the subscription, so it outlives the callback that writes to it.
struct ShopTest : WorldTest {
    Shop::ShopService& shop = game.Shop();
    std::vector<std::string> opened;
    Subscription onOffer =
        shop.OnOfferTriggered.Subscribe([this](const std::string& sku, const Shop::OfferAnalyticsContext& context) {
            opened.push_back(sku + "@" + context.placement);
            shop.ReportOfferPresented(sku, context);
        });
};

// The expected effect of one purchase. Fields left out mean that the product must not give that
// thing, and the test checks those zeros as well.
struct Product {
    std::string sku;
    // Cash is given as a gain in power and turned into an amount by the economy formulas, so the
    // table survives a change of prices.
    double powerGain = 0;
    int gems = 0;
    std::vector<std::string> cards = {};
    // Steps above the normal passive income: tier 2 means 60 * (2 + 1) = 180 a minute.
    int tier = 0;
};

const std::vector<Product> Products{
    {"starter_pack", 0.5, 60, {"c13"}},
    {"starter_pack_strike", 0.5, 60, {"c11"}},
    {"starter_pack_cond", 0.5, 60, {"c20"}},
    {"starter_pack_def", 0.5, 60, {"c17"}},
    {.sku = "perm_income_x2", .tier = 1},
    {.sku = "perm_income_x3", .tier = 2},
    {.sku = "perm_income_x4", .tier = 3},
    {"no_ads_plus"},
    {"cash_4h", 0.5},
    {"cash_12h", 1.25},
    {"cash_48h", 2.4},
    {"cash_200h", 5},
    {"gems_100", 0, 100},
    {"gems_320", 0, 320},
    {"gems_700", 0, 700},
    {"gems_1600", 0, 1600},
    {"fighter_kolvane", 0.84, 80, {"c25", "c22", "c19"}},
    {"fighter_zudrek", 0.84, 80, {"c31", "c19", "c23"}},
    {"fighter_tarrow", 1.25, 120, {"c51", "c37", "c38"}},
    {"fighter_pellam", 1.25, 120, {"c50", "c37", "c33"}},
    {"fighter_vesk", 2.4, 180, {"c52", "c46", "c47"}},
    {"fighter_quillan", 2.4, 180, {"c53", "c48", "c47"}},
};

TEST(Shop, EveryProductPaysWhatItShouldAndOnlyWhenPaidFor) {
    // A product added to the catalog fails here until it has a row in the table.
    ASSERT_EQ(Products.size(), Shop::ShopService::Catalog().size());
    for (const Product& product : Products) {
        SCOPED_TRACE(product.sku);
        TestWorld world;
        auto& shop = world.game.Shop();
        // The provider has to be set before the activation, which picks the starter pack to offer.
        // Together with the unlock this puts starter and fighter packs on sale; without it the
        // shop would refuse them.
        shop.StarterPackRecommendationProvider = [&] { return product.sku; };
        shop.ActivateStarterPack();
        shop.UnlockFighterPack({product.sku});

        const std::string before = world.Snapshot();
        world.store.pays = false;
        EXPECT_FALSE(world.Buy(product.sku));
        EXPECT_EQ(world.Snapshot(), before);

        world.store.pays = true;
        ASSERT_TRUE(world.Buy(product.sku));
        // A pack with cards is sold once.
        EXPECT_TRUE(product.cards.empty() || !world.Buy(product.sku));
        // The formula's result is rounded up to a full hundred, so 12,301 would be paid as 12,400.
        const double cash =
            Core::EconomyFormulas::CashForPowerGain(Core::EconomyFormulas::ReferenceSkillLevels(2), product.powerGain);
        EXPECT_EQ(world.state.Cash(), std::ceil(cash / 100) * 100);
        EXPECT_EQ(world.state.Gems(), product.gems);
        EXPECT_EQ(world.game.Economy().PassiveRatePerMin(), 60 * (product.tier + 1));
        EXPECT_EQ(world.game.Offline().CapHours(), product.sku == "no_ads_plus" ? 6 : 2);
        std::vector<std::string> owned;
        for (const auto& card : world.Document().collection.cards) {
            // Starred cards get a text that matches no id, so a pack that delivers a card twice
            // fails the comparison below.
            owned.push_back(card.stars == 0 ? card.personId : "a second copy");
        }
        EXPECT_EQ(owned, product.cards);
        // A single entry shows that neither the unpaid attempt nor the refused second purchase was
        // logged.
        EXPECT_THAT(world.Document().monetization.purchaseLog, ElementsAre(product.sku));
    }
}

TEST_F(ShopTest, WhatIsNotOnSaleNeverReachesTheStore) {
    shop.ActivateStarterPack();
    const std::string chosen = shop.StarterPackSku();
    EXPECT_FALSE(Buy("no_such_sku"));
    EXPECT_FALSE(Buy("fighter_vesk"));
    EXPECT_FALSE(Buy("starter_pack_cond"));
    // One second before the day is over the offer still runs; at the full day it ends and cannot
    // be activated again.
    clock.now += ManualClock::Day - 1;
    EXPECT_EQ(shop.TryGetLimitedOfferRemainingSeconds(chosen), 1);
    ++clock.now;
    EXPECT_FALSE(Buy(chosen));
    EXPECT_FALSE(shop.ActivateStarterPack());
    // The refusals come from the shop itself, before any charge is attempted.
    EXPECT_EQ(store.charges, 0);
}

TEST_F(ShopTest, APurchaseTheStoreDeliversAgainIsGrantedOnlyWhereTheSaveLacksIt) {
    ASSERT_TRUE(Buy("gems_100") && Buy("gems_100"));
    // Acknowledging settles the first two purchases, so only the third can be delivered again.
    shop.AcknowledgeSavedPurchases();
    ASSERT_TRUE(Buy("gems_100"));
    EXPECT_EQ(state.Gems(), 300);
    EXPECT_THAT(store.unacknowledged, ElementsAre("gems_100"));

    // The save of the last purchase failed: a start from the one before gets it again.
    TestWorld lost;
    lost.store.unacknowledged = store.unacknowledged;
    lost.game.Shop().ClaimRedeliveredPurchases();
    // The fresh world has no record of the purchase and so grants its 100 gems.
    EXPECT_EQ(lost.state.Gems(), 100);

    // It was saved, but the process died before the store heard of it.
    TestWorld held;
    held.save.Data() = Document();
    held.game.ReadFrom(Document());
    held.store.unacknowledged = store.unacknowledged;
    held.game.Shop().ClaimRedeliveredPurchases();
    // The loaded document already lists the purchase as pending, so the redelivery adds nothing to
    // the 300. Acknowledging then clears it from both the store and the save.
    EXPECT_EQ(held.state.Gems(), 300);
    held.game.Shop().AcknowledgeSavedPurchases();
    EXPECT_TRUE(held.store.unacknowledged.empty());
    EXPECT_TRUE(held.Document().monetization.unacknowledgedPurchases.empty());
}

TEST_F(ShopTest, TheLastIncomeTierWaitsFourDays) {
    Buy("perm_income_x3");
    clock.now += 96 * 3600 - 1;
    // Another purchase a second before the end shows that the four days run from the income tier
    // and are not restarted. The x2 tier stays hidden because x3 already includes it.
    Buy("no_ads_plus");
    EXPECT_FALSE(shop.IsVisible(*shop.FindProduct("perm_income_x2")));
    EXPECT_FALSE(shop.IsVisible(*shop.FindProduct("perm_income_x4")));
    ++clock.now;
    EXPECT_TRUE(shop.IsVisible(*shop.FindProduct("perm_income_x4")));
}

TEST_F(ShopTest, AnUnlockPopupIgnoresTheCooldownAndAReminderRespectsIt) {
    const Shop::FighterPackUnlockContext loss{2, 1, 1, 10, FighterPackUnlockReason::ChampionLoss};
    game.AddCard("c11");
    shop.ActivateStarterPack();
    shop.TryShowRecoveryOfferAutomatically();
    EXPECT_TRUE(shop.HandleFighterPackUnlock(loss));
    EXPECT_FALSE(shop.HasUnlockedFighterPack());
    // The waits add up to 0, 599 and 600 seconds after the unlock popup. Only the last one lets a
    // reminder through, so the list holds three entries and not more.
    for (const int wait : {0, 599, 1}) {
        clock.now += wait;
        shop.HandleFighterPackUnlock(loss);
        shop.TryShowRecoveryOfferAutomatically();
    }
    EXPECT_THAT(opened, ElementsAre("starter_pack@scripted_recovery", "fighter_zudrek@fighter_pack_unlock",
                                    "fighter_zudrek@fighter_pack_reminder"));
}

TEST_F(ShopTest, PacksOfPassedBoardsUnlockOnceAndTheBestArePromoted) {
    EXPECT_FALSE(Shop::FightOfferCatalog::ShouldShowSlot(shop, 2));
    // The first call counts the packs it unlocks, and a repeated one finds nothing new.
    EXPECT_EQ(shop.UnlockMissedFighterPacksForPassedBoards(3), 4);
    EXPECT_EQ(shop.UnlockMissedFighterPacksForPassedBoards(3), 0);

    std::vector<std::string> skus;
    Shop::FightOfferCatalog::FillIconSkus(shop, 5, skus);
    EXPECT_THAT(skus, ElementsAre("fighter_pellam", "fighter_tarrow", "perm_income_x2"));
    EXPECT_EQ(shop.FighterPackRecommendationProvider(), "fighter_pellam");

    Buy("fighter_pellam");
    Buy("perm_income_x2");
    EXPECT_FALSE(shop.FighterPackPromotionAvailable("fighter_kolvane"));
    // The list still holds the earlier skus and is replaced, not extended. With fighter_pellam and
    // x2 bought, fighter_tarrow and the x3 tier move up.
    Shop::SessionStartOfferCatalog::FillSkus(shop, 3, skus);
    EXPECT_THAT(skus, ElementsAre("fighter_tarrow", "no_ads_plus", "perm_income_x3"));
}

TEST_F(ShopTest, AnOlderSaveGetsItsPacksBackAndReportsThemOnce) {
    Core::SaveData old;
    old.counters.maxStartedFight = 25;
    // The constructor works on the given document directly and derives the mask from the highest
    // started fight: fight 25 lies beyond two boards of ten. The packs restored this way are still
    // reported by the first call, and by that one only.
    Shop::ShopService restored(old, state, store, clock);
    EXPECT_EQ(old.monetization.fighterPackUnlockMask, 0b11);
    EXPECT_EQ(restored.UnlockMissedFighterPacksForPassedBoards(2), 2);
    EXPECT_EQ(restored.UnlockMissedFighterPacksForPassedBoards(2), 0);
}

} // namespace

} // namespace Kestrava::Testing
