/*
 * Drives the offer pop-up and the shop against a store that leaves purchases open, so that
 * closing, reopening and late answers can be interleaved at will. Both screens work on the same
 * game, whose shop announces the offers it presents. The fixture counts finished closes and
 * records the presented products, which shows whether an interrupted step was wrongly reported.
 */
#include "support/fake_device.h"
#include "support/ui_scene.h"
#include "ui/overlays/resource_gain/resource_gain_animation.h"
#include "ui/screens/offer/offer_modal_controller.h"
#include "ui/screens/shop/shop_screen_controller.h"

#include <gmock/gmock.h>

namespace Kestrava::UI::Offers {
namespace {

using testing::ElementsAre;

/// Keeps every purchase waiting until the test answers it.
struct SlowStore : Shop::MockStoreAdapter {
    std::vector<std::function<void(bool)>> answers;

    void Purchase(std::string_view, std::function<void(bool)> onFinished) override {
        // Answers are kept in the order of the purchases, so a test picks one by its index, and
        // the size tells how many charges were attempted.
        answers.push_back(std::move(onFinished));
    }
};

struct OfferScreens : UiScene {
    OfferScreens() {
        // The game comes first because both screens are built on it. They receive empty animation
        // handles, so these tests run without flying icons.
        game = &Core::StartStagelessGame(scene, device.Environment(store));
        shop.emplace(root, *game, Engine::Handle<ResourceGainAnimation>());
        modal.emplace(root, *game, Engine::Handle<ResourceGainAnimation>());
        events += modal->OnClosed.Subscribe([this] { ++closes; });
        events += game->Shop().OnOfferPresented.Subscribe(
            [this](const std::string& sku, const Shop::OfferAnalyticsContext&) { presented.push_back(sku); });
        Wait(0.1);
    }
    ~OfferScreens() override {
        // The screens go before the game they refer to, and the empty step then lets the scene
        // process the destroyed object.
        shop.reset();
        modal.reset();
        game->GetObject().Destroy();
        scene.Step(0);
    }

    void Open(std::string_view sku) {
        modal->Show(sku, Shop::OfferAnalyticsContext::Button("test"));
        Wait(0.3);
    }

    Core::Device device;
    SlowStore store;
    Core::GameRoot* game = nullptr;
    std::optional<Shop::ShopScreenController> shop;
    std::optional<OfferModalController> modal;
    int closes = 0;
    std::vector<std::string> presented;
    Subscriptions events;
};

} // namespace

TEST_F(OfferScreens, TheLatestRequestWinsAndOnlyAFinishedCloseIsReported) {
    EXPECT_FALSE(modal->TryShow("no_such_product", {}));
    // This request is replaced before any time passes, so it must not be recorded as presented.
    modal->Show("fighter_vesk", {});
    Open("no_ads_plus");
    EXPECT_THAT(presented, ElementsAre("no_ads_plus"));

    modal->Close();
    // Opening during the closing animation cancels the close, which is why no close is counted.
    Open("fighter_tarrow");
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(Shown(".fighter-offer--popup").size(), 1u);

    // Closing again in each of 20 frames, a third of a second in all, must neither restart the
    // animation nor report a second close.
    for (int frame = 0; frame < 20; ++frame, Wait(1.0 / 60))
        modal->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(modal->IsOpen());
}

TEST_F(OfferScreens, AClosingOfferCannotBeBoughtAndALateAnswerClosesNoOtherOffer) {
    Open("no_ads_plus");
    modal->Close();
    // The button can still be found while the offer closes, but its click must not reach the
    // store.
    root.Get("offer-purchase").Click();
    EXPECT_TRUE(store.answers.empty());

    Open("no_ads_plus");
    root.Get("offer-purchase").Click();
    Open("perm_income_x2");
    // The answer belongs to the first offer while the second is on screen. The purchase must be
    // granted, yet the second offer stays open with its button usable.
    store.answers.at(0)(true);
    Wait(0.3);
    EXPECT_TRUE(game->Shop().NoAdsPlus());
    EXPECT_TRUE(modal->IsOpen());
    EXPECT_FALSE(root.Get("offer-purchase").HasClass("off"));
}

TEST_F(OfferScreens, TheShopChargesOnceWhileAPurchaseIsPendingAndMayEndBeforeTheAnswer) {
    root.Get("shop-buy-gems_100").Click();
    root.Get("shop-buy-gems_100").Click();
    ASSERT_EQ(store.answers.size(), 1u);

    store.answers[0](false);
    root.Get("shop-buy-gems_100").Click();
    ASSERT_EQ(store.answers.size(), 2u) << "a refusal frees the buttons";

    const int gems = ResourceBalance::Capture(game->State()).gems;
    // The callback outlives the screen that asked for the purchase, so the 100 gems must arrive
    // without it.
    shop.reset();
    store.answers[1](true);
    EXPECT_EQ(ResourceBalance::Capture(game->State()).gems, gems + 100);
}

} // namespace Kestrava::UI::Offers
