/*
 * Checks the building blocks of the interface: ladder cells, portraits, trainer cards and the
 * texts on them. The tests build a component in a scene, often change it a second time, and look
 * at its classes, children and texts. The second change matters most, since a component that is
 * reused must not keep traces of its former state.
 */
#include "base/assets.h"
#include "base/log.h"
#include "meta/cards/card_def.h"
#include "support/ui_scene.h"
#include "ui/kit/components/portrait_atlas.h"
#include "ui/kit/design_system_kit.h"
#include "ui/kit/texts/card_view.h"
#include "ui/kit/texts/ui_texts.h"

#include <set>

namespace Kestrava::UI::DesignSystem {
namespace {

namespace Kit = DesignSystemKit;
using Core::BoardCellState;
using Core::Rarity;

using Components = UiScene;

TEST_F(Components, LadderCellsAreSquareAndShedTheirOldState) {
    // Ten cells of 35 take 350 of the 368 units, which leaves 18 for the space between them.
    const Element board = root.Add(Div().Style("flex-direction: row; width: 368px"));
    const std::vector<Element> cells = Kit::BuildCareerBoard(board, std::vector(10, BoardCellState::NotFought), 2);
    Wait(0.1);
    EXPECT_EQ(cells[9].Text(), "10");
    EXPECT_NEAR(cells[9].Width(), 35, 0.8);
    EXPECT_NEAR(cells[9].Height(), 35, 0.8);

    Kit::SetBoardCellState(cells[0], BoardCellState::Lost, 1);
    Kit::SetBoardCellState(cells[0], BoardCellState::Won, 1);
    // The class list is compared whole, so a class left over from the lost state would fail here.
    EXPECT_EQ(cells[0].Classes(), (std::vector<std::string>{"cl", "w"}));
    EXPECT_EQ(cells[0].Text(), "W");
}

TEST_F(Components, APortraitHostCanBeReusedInEveryWay) {
    const Element host = root.Add(Label(""));
    const Sprite face = PortraitAtlas::Get("coach_rare_03");

    Kit::SetPortrait(host, "coach_rare_03", Rarity::Rare);
    // Repeated on purpose: a second call must reuse the child that holds the face, not add
    // another.
    Kit::SetPortrait(host, "coach_rare_03", Rarity::Rare);
    ASSERT_EQ(host.ChildCount(), 1u);
    // With a rarity the host shows the coloured background and its child the face. Without one, as
    // below, the face moves to the host and the child is hidden but kept.
    EXPECT_EQ(host.BackgroundImage(), PortraitAtlas::RarityBackground(Rarity::Rare));
    EXPECT_EQ(host.Child(0).BackgroundImage(), face);

    Kit::SetPortrait(host, "coach_rare_03");
    EXPECT_EQ(host.BackgroundImage(), face);
    EXPECT_FALSE(host.Child(0).IsDisplayed());

    // A name without a portrait is written as text, and the background goes even though a rarity
    // is given.
    Kit::SetPortrait(host, "+", Rarity::Rare);
    EXPECT_FALSE(host.BackgroundImage());
    EXPECT_EQ(host.Text(), "+");
}

TEST_F(Components, ATrainerCardCapsItsStarsAndAnEmptySlotHasNone) {
    // Seven stars are shown as 5/5.
    const Element full =
        Kit::FighterCard(root, Rarity::Legendary, "icon-target", "STR", "+50%", "coach_epic_01", "Rey", 7);
    EXPECT_TRUE(full.HasClass("l"));
    EXPECT_EQ(full.Get(".fbar__value").Text(), "5/5");
    // No rarity and a star count of -1 describe an empty slot, which gets no star bar at all, not
    // one showing zero.
    const Element empty = Kit::FighterCard(root, std::nullopt, "", "STR", "", "+", "Empty", -1);
    EXPECT_TRUE(empty.HasClass("empty"));
    EXPECT_FALSE(empty.Find(".fbar"));
}

TEST_F(Components, EveryPortraitExistsAndIsADifferentPerson) {
    std::set<std::string> pictures;
    for (const auto& [rarity, count] :
         {std::pair{"common", 16}, {"rare", 16}, {"epic", 16}, {"legendary", 8}, {"mythic", 8}})
        for (int number = 1; number <= count; ++number)
            pictures.insert(ReadAsset(fmt::format("portraits/coach_{}_{:02}.svg", rarity, number)));
    EXPECT_EQ(pictures.size(), 64u);
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary, Rarity::Mythic})
        EXPECT_TRUE(PortraitAtlas::RarityBackground(rarity));
}

TEST_F(Components, CardTextsFollowTheRoleAndTheLanguage) {
    namespace CardView = MetaUI::CardView;
    // Created before the first text is asked for, so that the last check covers every call in this
    // test.
    const LogCapture log;
    EXPECT_EQ(CardView::BonusLabel({.role = Core::CardRole::Manager}, 0.1), "+10% income");
    // A fraction of a percent is kept, while a whole one, as above, gets no decimals.
    EXPECT_EQ(CardView::BonusLabel({.role = Core::CardRole::WrestlingCoach}, 0.125), "+12.5% Wrestling");
    // -2 gives five empty stars and 9 gives five full ones; the two bars are joined into one
    // string.
    EXPECT_EQ(CardView::StarsBar(-2) + CardView::StarsBar(9), "☆☆☆☆☆★★★★★");
    // A rarity outside the enum falls back to Common, and without logging a problem.
    EXPECT_EQ(CardView::RarityLabel(Rarity{-1}), "Common");
    // Comes after the English checks, because the language applies to every text requested from
    // here on.
    Settings::Loc::SetLanguage("ru");
    EXPECT_EQ(MetaUI::UiTexts::LevelLine(4), "Ур. 4 → 5");
    EXPECT_TRUE(log.Problems().empty());
}

} // namespace
} // namespace Kestrava::UI::DesignSystem
