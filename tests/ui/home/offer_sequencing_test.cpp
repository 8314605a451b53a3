/*
 * Checks the two ways offers reach the player: a banner that changes with time, and a queue that
 * opens popups by itself. Both are driven by plain calls without a scene: the rotation by Advance
 * with seconds, the queue by Raise and Tick. The queue tests play the part of the popup system
 * through one flag that says whether something is open.
 */
#include "ui/home/offer_banner/offer_rotation.h"
#include "ui/home/popups/automatic_offer_queue.h"

#include <gmock/gmock.h>

namespace Kestrava::UI::Home {
namespace {

using Shop::OfferAnalyticsContext;
using testing::ElementsAre;

constexpr const char* Income = "perm_income_x2";
constexpr const char* NoAds = "no_ads_plus";
constexpr const char* Starter = "starter_pack";
constexpr const char* Fighter = "fighter_kolvane";
// The length of one turn in seconds; the tests step just short of it and then over it.
constexpr float Turn = 100;

std::string AfterSeconds(OfferRotation& rotation, float seconds) {
    rotation.Advance(seconds);
    return rotation.IsShowingIcons() ? "icons" : rotation.CurrentSku();
}

struct AutomaticOffers : testing::Test {
    bool popupOpen = false;
    std::vector<std::string> shown;
    // The first callback tells the queue whether a popup is in the way, the second tries to open
    // one. A false result means that nothing was opened.
    AutomaticOfferQueue queue{[this] { return popupOpen; },
                              [this](const std::string& sku, const OfferAnalyticsContext& context) {
                                  if (sku == "sold_out")
                                      return false;
                                  shown.push_back(sku + " " + context.placement);
                                  // The assignment is intended: a shown offer is itself an open
                                  // popup and holds back the next until a test clears the flag.
                                  return popupOpen = true;
                              }};

    bool Raise(const std::string& sku, std::string_view placement = "first") {
        return queue.ShowOrEnqueue(sku, OfferAnalyticsContext::Automatic(placement));
    }
};

} // namespace

TEST(OfferRotation, SingleOffersTakeTurnsWithTheIconsBetweenThem) {
    OfferRotation rotation;
    // The first list holds the offers shown singly, the second those in the row of icons.
    rotation.SetOffers({{NoAds, Income}, {NoAds, Income}});
    EXPECT_EQ(AfterSeconds(rotation, Turn - 1), NoAds);
    // Set again one second before the end of the turn. If this restarted the timer, the next
    // second would not reach the icons.
    rotation.SetOffers({{NoAds, Income}, {NoAds, Income}});
    EXPECT_EQ(AfterSeconds(rotation, 1), "icons") << "an unchanged list does not lengthen the turn";
    EXPECT_EQ(AfterSeconds(rotation, Turn), Income);
    EXPECT_EQ(AfterSeconds(rotation, Turn), "icons");
    EXPECT_EQ(AfterSeconds(rotation, Turn), NoAds);

    // With one offer and no icons, the turn passes from the starter pack straight back to itself.
    rotation.SetOffers({{Starter}, {}});
    EXPECT_EQ(AfterSeconds(rotation, Turn), Starter) << "an empty row of icons gets no turn";
}

TEST(OfferRotation, ANewFighterPackTakesOverForAWholeTurn) {
    OfferRotation rotation;
    rotation.SetOffers({{NoAds, Income}, {NoAds, Income}});
    rotation.Advance(Turn);
    // Half of the icons' turn is now used up. Were those 50 seconds carried over, the pack would
    // be gone before the 99 seconds checked below.
    rotation.Advance(Turn / 2);

    rotation.SetOffers({{Fighter, NoAds, Income}, {Fighter, NoAds, Income}});
    EXPECT_EQ(AfterSeconds(rotation, Turn - 1), Fighter);
    // The banner moves on without any Advance in between.
    rotation.SetOffers({{NoAds, Income}, {NoAds, Income}});
    EXPECT_EQ(rotation.CurrentSku(), NoAds) << "a bought pack leaves the banner";
}

TEST(OfferRotation, OffersWithoutAProductAreSkippedAndMayLeaveNothing) {
    OfferRotation rotation;
    // A SKU that is not in the catalogue is passed over, and the turn goes to the next one.
    rotation.SetOffers({{"unknown", Income}, {}});
    EXPECT_EQ(rotation.CurrentSku(), Income);

    rotation.SetOffers({{"unknown", "another"}, {}});
    EXPECT_FALSE(rotation.IsActive());
    // With nothing left, time may still advance: there are no icons and the SKU is empty.
    EXPECT_EQ(AfterSeconds(rotation, Turn), "");
}

TEST_F(AutomaticOffers, WithNothingOpenAnOfferIsShownOrDropped) {
    // A blank SKU is refused, and so is one whose popup does not open. Neither is kept for later,
    // as the final list shows.
    EXPECT_FALSE(Raise(" "));
    EXPECT_FALSE(Raise("sold_out"));
    EXPECT_TRUE(Raise("a"));
    EXPECT_THAT(shown, ElementsAre("a first"));
}

TEST_F(AutomaticOffers, WaitingOffersComeOnceEachAndOneAtATime) {
    popupOpen = true;
    for (const char* sku : {"sold_out", "a", "b"})
        Raise(sku);
    // This offer is already waiting, so it is not added again and keeps the placement of its first
    // request.
    Raise("a", "second");
    queue.Tick();
    EXPECT_THAT(shown, ElementsAre());

    popupOpen = false;
    // The sold-out offer is passed over and "a" opens. From then on the flag is set, so "b" has to
    // wait.
    queue.Tick();
    queue.Tick();
    EXPECT_THAT(shown, ElementsAre("a first"));

    // Two more closings bring only "b", so nothing was queued twice and the refused offer is not
    // tried again.
    for (int close = 0; close < 2; ++close) {
        popupOpen = false;
        queue.Tick();
    }
    EXPECT_THAT(shown, ElementsAre("a first", "b first"));
}

} // namespace Kestrava::UI::Home
