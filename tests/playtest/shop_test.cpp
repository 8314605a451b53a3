/*
 * Plays purchases and rewarded ads in the shop, and checks what is granted and that nothing is
 * granted twice or for a cancelled purchase or an ad closed early. Begin or BeginWithStarterPack
 * writes the shop's starting state into the save, and a script built on one of the shared openings
 * then taps through the offer and the store's dialog. Gains are measured against a snapshot taken
 * in the script before the purchase, so the tests need not know the starting balance. Purchases
 * and OwnedCards read the save, and so describe the state after the play.
 */
#include "playtest/journey.h"

namespace Kestrava::Playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::Not;

constexpr int Day = 24 * 3600;

const std::string Start = "wait 3\n tap daily-close\n";
// These openings build on Start and end in a newline, so a script can be appended directly.
const std::string OpenShop = Start + "tap nav-shop\n";
const std::string OpenBannerOffer = Start + "tap fight-offer-get\n wait 0.3\n";

struct ShopJourney : Journey {
    /// The session count is put back, so that no offer opens by itself.
    void Begin(const Json& monetization, int fightsFought = 0) {
        EditSave({{"monetization", monetization},
                  {"counters", {{"fightsTotal", fightsFought}}},
                  {"service", {{"sessionCount", 0}}}});
    }

    /// Far enough into the career for the banner under the fight to offer the pack.
    void BeginWithStarterPack(int secondsLeft) {
        // The offer lasts one day from when it was shown, so that moment is moved back until
        // secondsLeft remain at the install time. With 7, it was shown 86,393 seconds earlier;
        // with a whole day, at the install itself.
        Begin({{"starterPackSeen", true},
               {"starterPackSku", "starter_pack_strike"},
               {"starterPackShownUtc", InstallUtc - Day + secondsLeft}},
              10);
    }

    std::vector<std::string> Purchases() const { return Stored()["monetization"]["purchaseLog"]; }

    // Keeps the save's order and any repeated id, so an exact match would also catch a card stored
    // twice.
    std::vector<std::string> OwnedCards() const {
        const Json document = Stored();
        std::vector<std::string> ids;
        for (const Json& card : document["collection"]["cards"])
            if (card["owned"])
                ids.push_back(card["personId"]);
        return ids;
    }
};

int Gems(const Json& document) {
    return document["economy"]["gems"];
}

double Cash(const Json& document) {
    return document["economy"]["cash"];
}

} // namespace

TEST_F(ShopJourney, TheStarterPackStaysOnOfferWhenCancelledAndIsGoneOnceBought) {
    BeginWithStarterPack(Day);
    const Transcript run = Play(OpenBannerOffer + R"(
        state
        tap offer-purchase
        tap store-cancel
        wait 0.3
        state
        text offer-expiration
        tap offer-purchase
        tap store-confirm
        wait 0.3
        tap nav-shop
        text shop-screen
        crash)");
    // The whole monetization block must be unchanged by the cancelled purchase, so neither the log
    // nor the offer's start may move.
    EXPECT_EQ(run.JsonAt(1)["monetization"], run.JsonAt(0)["monetization"]);
    EXPECT_EQ(Gems(run.JsonAt(1)), Gems(run.JsonAt(0)));
    EXPECT_THAT(run.lines.at(2), HasSubstr("Ends in 23:59:"));
    EXPECT_THAT(run.lines.at(3), Not(HasSubstr("STARTER PACK")));

    EXPECT_THAT(Purchases(), ElementsAre("starter_pack_strike"));
    EXPECT_THAT(OwnedCards(), ElementsAre("c11"));
    EXPECT_EQ(Gems(Stored()), Gems(run.JsonAt(0)) + 60);
    EXPECT_GT(Cash(Stored()), Cash(run.JsonAt(0)) + 100'000);
}

TEST_F(ShopJourney, TheStarterPackClosesAndLeavesTheShopWhenItExpires) {
    // Seven seconds are enough to load and open the offer about 3.3 seconds in, and few enough
    // that the wait of 4 takes it past its end.
    BeginWithStarterPack(7);
    const Transcript run = Play(OpenShop + R"(
        text shop-screen
        tap nav-home
        tap fight-offer-get
        wait 0.3
        text offer-expiration
        wait 4
        tap nav-shop
        text shop-screen)");
    EXPECT_THAT(run.lines.at(0), HasSubstr("STARTER PACK"));
    EXPECT_THAT(run.lines.at(1), HasSubstr("Ends in 00:00:0"));
    EXPECT_THAT(run.lines.at(2), Not(HasSubstr("STARTER PACK"))) << "and the modal no longer covered the tabs";
    EXPECT_THAT(Purchases(), IsEmpty());
}

TEST_F(ShopJourney, AFighterPackIsSoldOnceAndMovesBehindTheLockedOnes) {
    Begin({{"fighterPackUnlockMask", 1}});
    // The last step is meant to fail: a sold pack's button no longer opens the store, so there is
    // nothing to confirm. The pack moves from index 0 to index 5 when sold.
    const Transcript run = Attempt(OpenShop + R"(
        state
        text .fighter-offer:0
        tap shop-buy-fighter_kolvane
        tap store-confirm
        wait 0.1
        text .fighter-offer:5
        tap shop-buy-fighter_kolvane
        tap store-confirm)");
    EXPECT_THAT(run.lines.at(1), MatchesRegex(".*KOLVANE.*\\+25%.*\\$9.99"));
    EXPECT_THAT(run.lines.at(2), MatchesRegex(".*KOLVANE.*Purchased"));
    EXPECT_THAT(run.log, HasSubstr("'store-confirm' is not shown"));

    EXPECT_THAT(Purchases(), ElementsAre("fighter_kolvane"));
    EXPECT_THAT(OwnedCards(), IsSupersetOf({"c25", "c22", "c19"}));
    EXPECT_EQ(Gems(Stored()), Gems(run.JsonAt(0)) + 80);
}

// The fights go on behind the shop. The title win that passes the board of two fighter packs puts them on sale, and
// so refreshes the page; a price button held meanwhile must still start its purchase when it is let go.
TEST_F(ShopJourney, APriceHeldWhileAFightUnlocksFighterPacksStillBuys) {
    Begin({});
    // Nine fights of the board are won and the cursor stands on the tenth, the title fight, which
    // the high skills are there to win during the hold.
    EditSave({{"career", {{"arenaIndex", 2}, {"boardInArena", 1}, {"globalBoard", 1}, {"won", std::vector(9, true)}}},
              {"fightMachine", {{"cursor", 9}}},
              {"skills", {{"skillLevels", {90, 90, 90, 90}}}},
              {"service", {{"reviewShownUtc", InstallUtc}}}}); // Else the first belt asks for a rating over the shop.
    const Transcript run = Play(OpenShop + R"(
        state
        hold shop-buy-gems_100 40
        state
        tap store-confirm)");
    EXPECT_EQ(run.JsonAt(0)["monetization"]["fighterPackUnlockMask"], 0);
    // The mask holds one bit for each pack, so 3 = 1 + 2 means that two packs were unlocked at
    // once.
    EXPECT_EQ(run.JsonAt(1)["monetization"]["fighterPackUnlockMask"], 3) << "the page was refreshed meanwhile";
    EXPECT_THAT(Purchases(), ElementsAre("gems_100"));
    EXPECT_EQ(Gems(Stored()), Gems(run.JsonAt(0)) + 100);
}

TEST_F(ShopJourney, AdsPayUpToTheirDailyCapAndNothingWhenClosedEarly) {
    const std::string watch = "tap shop-ad-gems\n wait 4\n";
    // Closing the first ad early leaves 3/3, one full view makes it 2/3, and two more use up the
    // cap, so a countdown takes the place of the count.
    const Transcript run = Play(OpenShop + "state\n tap shop-ad-gems\n tap ad-close\n wait 1\n text shop-ad-gems\n" +
                                watch + "text shop-ad-gems\n" + watch + watch + "text shop-ad-gems\n" +
                                "tap shop-ad-gems\n tap shop-ad-cash\n wait 4\n text shop-ad-cash");
    EXPECT_EQ(run.lines.at(1), "3/3");
    EXPECT_EQ(run.lines.at(2), "2/3");
    EXPECT_THAT(run.lines.at(3), MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}"));
    EXPECT_EQ(run.lines.at(4), "2/3") << "cash has a cap of its own, and no fourth ad for gems covered its button";
    // Three paid views at 5 gems each; neither the ad closed early nor the tap after the cap adds
    // anything.
    EXPECT_EQ(Gems(Stored()), Gems(run.JsonAt(0)) + 15);

    // A day later the offline earnings open first and must be collected before the daily reward
    // can be closed. The count is then full again.
    EXPECT_EQ(Play("wait 3\n tap offline-collect\n wait 1\n" + OpenShop + "text shop-ad-gems", Day).lines.at(0), "3/3");
}

} // namespace Kestrava::Playtest
