/*
 * Drives buttons, scroll views and other controls with a simulated pointer and real frames. The
 * pointer goes down, time passes and it goes up again; the tests then count the clicks, repeats
 * and sounds that came of it. Timing decides most results: a short press is a click, a long one
 * repeats an action, and a drag belongs to the list. The later tests cover exclusive choices, the
 * cash bar, font fitting and the number ticker.
 */
#include "support/ui_scene.h"
#include "ui/kit/controls/number_ticker.h"
#include "ui/kit/design_system_kit.h"

namespace Kestrava::UI::DesignSystem {
namespace {

namespace Kit = DesignSystemKit;

struct Pressable : UiScene {
    int clicks = 0;
    int repeats = 0;

    // The repeat action answers whether it succeeded, and a false answer ends the repetition.
    // Clicks are counted separately, so a test can tell the two apart.
    Element MakeButton(const Element& parent, std::function<bool()> repeatAction) {
        const Element button = parent.Add(Div("btn", {Label("Buy")}).SetWidth(200));
        return Kit::MakePressable(button, std::move(repeatAction)).OnClick([this] { ++clicks; });
    }

    Element MakeButton(int affordable = 100) {
        // Counts attempts, the refused one included: with `affordable` at 0 the first call makes
        // `repeats` 1 and returns false.
        return MakeButton(root, [this, affordable] { return ++repeats <= affordable; });
    }
};

TEST_F(Pressable, AShortPressIsOneClickAndOneSound) {
    const Element button = MakeButton();
    Hold(button, 0.4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(repeats, 0);
    EXPECT_EQ(sounds, std::vector<std::string>{"ui_tap"});
    // Leaves time for the press animation to end, after which the content must be back at its
    // exact size.
    Wait(0.3);
    EXPECT_EQ(button.Child(0).Scale().x, 1);
}

TEST_F(Pressable, AHoldRepeatsAndSwallowsItsClickButNotTheNext) {
    const Element button = MakeButton();
    // Long enough for five repeats, each with its own sound. The release adds neither a click nor
    // a sixth sound.
    Hold(button, 1.25);
    Wait(0.5);
    EXPECT_EQ(repeats, 5);
    EXPECT_EQ(sounds.size(), 5u);
    EXPECT_EQ(clicks, 0);
    // Swallowing the click must end with the press it belongs to, so this tap counts again.
    Hold(button, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pressable, AFailedRepeatEndsTheRepetition) {
    // The single attempt fails: it makes no sound, is not tried again, and the release does not
    // turn into a click.
    Hold(MakeButton(0), 1.25);
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Pressable, ARepeatMayDestroyItsOwnButton) {
    // The action removes the button while its press is still being handled, and the pointer is
    // released over it afterwards. `++repeats < 0` is false, so the repetition also ends there.
    Hold(MakeButton(root, [this] { return root.Clear(), ++repeats < 0; }), 1);
    EXPECT_EQ(repeats, 1);
}

TEST_F(Pressable, ScrollingFromAButtonBuysNothing) {
    const Engine::ScrollView list(root.Add(Engine::ScrollView::Create()).SetHeight(200));
    list.Add(Div().SetHeight(100));
    const Element button = MakeButton(list, [this] { return ++repeats > 0; });
    // Makes the content much taller than the list's 200 units; without it there would be nothing
    // to scroll.
    list.Add(Div().SetHeight(900));
    Wait(0.1);
    Point(Kind::Down, button);
    // Screen y grows upwards, so the pointer drags the content up and the offset rises above zero.
    Point(Kind::Move, button, {0, 30});
    Point(Kind::Move, button, {0, 30});
    // The pointer is still down, for longer than a hold needs to repeat. Having become a scroll,
    // the press must neither repeat nor click.
    Wait(1);
    Point(Kind::Up, button);
    EXPECT_GT(list.Offset().y, 0);
    EXPECT_EQ(clicks + repeats, 0);
}

TEST_F(Pressable, ADragReleasedOutsideBeforeItsThresholdIsOver) {
    const Engine::ScrollView strip(root.Add(Engine::ScrollView::Create(Engine::ScrollView::Axis::Horizontal)));
    strip.SetHeight(50).Add(Div().SetWidth(2000));
    Wait(0.1);
    Point(Kind::Down, strip);
    // Released far outside the strip before it has moved at all. The strip must still learn of it,
    // or the moves that follow would drag it with no button down.
    Point(Kind::Up, strip, {0, -300});
    Point(Kind::Move, strip, {-50, 0});
    Point(Kind::Move, strip, {-100, 0});
    EXPECT_EQ(strip.Offset().x, 0);
}

TEST_F(Pressable, KeepsItsPlaceAndSizeAndItsStateOutside) {
    const Engine::Element plain = root.Add(Div()).Add(Div("btn off", {Label("Buy")}).Style("align-self: flex-start"));
    Wait(0.1);
    const Box before = plain.PanelBox();
    // The parent's height includes the button's margin, so it shows whether wrapping loses the
    // margin or counts it twice.
    const float heightWithMargin = plain.Parent().Height();

    // Applied twice on purpose: the second call must find the first one's visual and not wrap it
    // again.
    Kit::MakePressable(Kit::MakePressable(plain));
    Wait(0.1);
    const Element visual = plain.Child(0);
    EXPECT_EQ(plain.FindAll(".pressable__visual").size(), 1u);
    // The look, "btn", moves to the inner element, while the state "off" is not copied there.
    EXPECT_EQ(visual.Classes(), (std::vector<std::string>{"btn", "pressable__visual"}));
    // The visible part keeps the exact box that the button had before it was wrapped.
    EXPECT_EQ(visual.PanelBox(), before);
    EXPECT_EQ(plain.Parent().Height(), heightWithMargin);
}

using Controls = UiScene;

TEST_F(Controls, OnlyTheLastClickedOfASetIsActive) {
    const std::array items{Kit::SegmentItem(root, "A"), Kit::SegmentItem(root, "B")};
    std::vector<int> choices;
    Kit::WireExclusiveActive(items, "on", [&](int index) { choices.push_back(index); });
    Hold(items[0], 0);
    Hold(items[1], 0);
    EXPECT_EQ(choices, (std::vector{0, 1}));
    // Compares the whole list, so the first item must have lost the class when the second was
    // chosen.
    EXPECT_EQ(root.FindAll(".on"), std::vector{items[1]});
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(Controls, AnActiveBoostButtonTakesNoTaps) {
    int clicks = 0;
    const Element button = Kit::BtnX2(root, "Income x2", true, "Active").OnClick([&] { ++clicks; });
    // The button starts active, so this tap is ignored. The same tap after switching it off is the
    // one click counted.
    Hold(button.FindLabel(), 0);
    Kit::SetBtnX2Active(button, false);
    Hold(button.FindLabel(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, CashProgressShowsItsFirstValueAtOnceAndGlidesToLaterOnes) {
    const Element button = Kit::Cta(root, "Upgrade", "120").SetWidth(200);
    // The button is 200 wide, so the expected width is 200 * cash / price: 30 of 120 gives 50, and
    // 90 of 120 gives 150.
    const auto widthAfter = [&](double cash, double price, double seconds) {
        Kit::SetCashProgress(button, cash, price);
        Wait(seconds);
        return button.Get("cash-progress-fill").Width();
    };
    EXPECT_NEAR(widthAfter(30, 120, 0.02), 50, 1);
    // Caught on the way from 50 to 150, hence the wide tolerance.
    EXPECT_NEAR(widthAfter(90, 120, 0.06), 100, 20);
    EXPECT_NEAR(widthAfter(90, 120, 0.2), 150, 1);
    // Once the price can be paid the bar is empty, not full.
    EXPECT_EQ(widthAfter(120, 120, 0.02), 0);
    // The bar was cleared, so this counts as a first value again: 160 appears at once, without a
    // glide from 0.
    EXPECT_NEAR(widthAfter(120, 150, 0.02), 160, 1);
    // A price that is not a number must empty the bar too and not reach the layout as a width.
    EXPECT_EQ(widthAfter(120, std::nan(""), 0.02), 0);
}

TEST_F(Controls, AFittedLabelFillsWhatItsRowLeavesButKeepsItsLimits) {
    const Element label = Label("A rather long caption");
    // The row leaves the label 200 - 40 - 10 = 150 units.
    root.Add(Div("", {Div().SetWidth(40).Set("margin-right", 10), label}).Style("flex-direction: row; width: 200px"));
    const auto fitted = [&](float largest, float smallest) {
        Kit::FitFontSize(label, largest, smallest);
        Wait(0.1);
        return label.FontSize();
    };
    EXPECT_EQ(fitted(8, 5), 8);
    // Even the smallest allowed size is too wide here, and the limit wins over the fit.
    EXPECT_EQ(fitted(40, 30), 30);
    fitted(40, 5);
    // With wide limits the size is chosen so that the text itself fills the 150 units.
    EXPECT_NEAR(label.MeasureText().x, 150, 2);
}

TEST_F(Controls, ATickerWaitsThenRisesToItsLatestTarget) {
    const Element label = Label("");
    NumberTicker ticker(
        label, [](double value) { return std::to_string(static_cast<int>(value)); }, 100);
    ticker.SetTarget(200);
    // Still within the waiting time, so the label shows the starting value.
    ticker.Tick(0.71f);
    EXPECT_EQ(label.Text(), "100");
    // Far into the rise from 100 to 200. The formatter cuts off the fraction.
    ticker.Tick(0.15f);
    EXPECT_EQ(label.Text(), "187");
    // A new target during the rise does not start the wait again: 0.16 s later the label is
    // already at 300.
    ticker.SetTarget(300);
    ticker.Tick(0.16f);
    EXPECT_EQ(label.Text(), "300");
    ticker.SetTarget(5);
    // Skips both the wait and the movement, here for a target below the shown value.
    ticker.SnapToTarget();
    EXPECT_EQ(label.Text(), "5");
}

} // namespace
} // namespace Kestrava::UI::DesignSystem
