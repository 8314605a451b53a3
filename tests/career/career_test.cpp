/*
 * Follows the career from its roster text to the player's climb. RosterDatabase answers for a
 * board and position from its lines, then from veterans, then from generated strangers, and
 * CareerService keeps wins, losses and the current arena on top of it. The Ladder tests use an
 * empty roster, so they rest on no shipped data.
 */
#include "base/assets.h"
#include "base/log.h"
#include "career/career_service.h"
#include "career/procedural_generator.h"
#include "core/economy/boards.h"
#include "core/fighter_size.h"
#include "core/scoped_asset_texts.h"
#include "support/event_log.h"
#include <gmock/gmock.h>
#include <set>

namespace Kestrava::Career {

namespace {

using Core::FighterSize;
using testing::ElementsAre;

TEST(Roster, ReadsLooseLinesAndSkipsBrokenOnes) {
    const LogCapture log;
    const RosterDatabase roster("0,1,header,a,b,c,Striker\r\n"
                                " 0 , +3 , id , Ivo ,nick_axe,Marr, Б \r\n"
                                "0,3,second,a,b,c,Striker\n\n"
                                "0,4,short,a,b,c\n"
                                "zero,5,broken,a,b,c,Striker\n"
                                "0,6,full,a,b,c,wrestler,1, large ,tan, bald ,red,extra\n"
                                "0,7,numbered,a,b,c,Jitser,yes,3");
    // The first line is skipped as a header although it would parse. Numbers and the id are
    // trimmed but the first name keeps its spaces, and of two lines for position 3 the earlier one
    // wins.
    EXPECT_THAT(roster.Get(0, 3),
                testing::FieldsAre("id", 0, 3, " Ivo ", "nick_axe", "Marr", Core::ArchetypeType::Wrestler, false,
                                   FighterSize::Normal, "", "", ""));
    // Archetypes are matched by case: the lower-case "wrestler" falls back to Striker. The field
    // after the last known one is ignored.
    EXPECT_THAT(roster.Get(0, 6), testing::FieldsAre("full", 0, 6, "a", "b", "c", Core::ArchetypeType::Striker, true,
                                                     FighterSize::Large, "tan", "bald", "red"));
    EXPECT_EQ(roster.Get(0, 7).size, FighterSize::Brute);
    // A place without a usable line gets a generated person, whose id holds board and position.
    for (const int position : {1, 4, 5})
        EXPECT_EQ(roster.Get(0, position).personId, "gen_0_" + std::to_string(position));
    EXPECT_THAT(log.Problems(), ElementsAre(testing::HasSubstr("Line 6")));
}

TEST(Roster, FillsGapsWithVeteransOnceAndThenWithRepeatableStrangers) {
    const RosterDatabase roster("header\n0,1,first,a,b,c,Striker\n0,5,fifth,a,b,c,Striker\n0,6,sixth,a,b,c,Striker");
    EXPECT_EQ(roster.Get(1, 5).personId, "first");
    // Ten positions make a board, so position 9 of board 1 is stage 1 * 10 + 9 = 19.
    EXPECT_EQ(roster.Get(1, 9).GlobalStage(), 19);
    EXPECT_TRUE(roster.Get(1, 9).isVeteran);
    EXPECT_EQ(roster.Get(1, 10).personId, "gen_1_10");
    EXPECT_EQ(roster.Get(2, 9).personId, "gen_2_9");
    for (int board = 0; board < 100; ++board) {
        // A database without lines must give the same person, so the strangers here cannot depend
        // on the roster or on earlier calls.
        EXPECT_EQ(roster.Get(board, 10), RosterDatabase("").Get(board, 10));
        EXPECT_NE(roster.Get(board, 10).size, FighterSize::Normal);
    }
}

TEST(Roster, TheShippedOneCoversFiveArenasAndEveryNameHasAText) {
    const Settings::ScopedAssetTexts texts;
    const LogCapture log;
    const RosterDatabase roster(ReadAsset("data/roster.csv"));
    // Arena 6 begins at global board 9, so this visits boards 0 to 8.
    for (int board = 0; board < Core::EconomyFormulas::GetGlobalBoardIndex(6, 1); ++board) {
        std::set<std::string> names;
        for (int position = 1; position <= 10; ++position) {
            EXPECT_FALSE(roster.Get(board, position).personId.starts_with("gen_"));
            names.insert(roster.Get(board, position).ShortName());
        }
        EXPECT_EQ(names.size(), 10u);
    }
    // The returned texts are not needed: a missing one is logged as a problem, and the last check
    // expects none.
    for (const std::string_view key : ProceduralGenerator::Nicknames)
        Settings::Loc::T(key);
    for (int arena = 1; arena <= RosterDatabase::ArenaNameCount; ++arena)
        RosterDatabase::ArenaName(arena);
    EXPECT_EQ(RosterDatabase::ArenaName(31), "Arena 31");
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

struct Ladder : testing::Test {
    RosterDatabase roster{""};
    CareerService career{roster};
};

TEST_F(Ladder, AnArenaIsAnnouncedWhenItsLastBoardFalls) {
    Testing::EventLog events;
    events.WatchArguments(career.OnArenaFirstClear, "cleared {}");
    events.Watch(career.OnArenaChanged, "arena");
    events.Watch(career.OnBoardChanged, "board");
    career.AdvanceBoard(200);
    // The first arena has a single board, so the first advance clears it, and the clear is told
    // before the changes. The second advance clears no arena, yet the other two events still come.
    EXPECT_THAT(events.Take(), ElementsAre("cleared 1", "arena", "board"));
    career.AdvanceBoard(300);
    EXPECT_THAT(events.Take(), ElementsAre("arena", "board"));
    EXPECT_FALSE(career.ChampionKilled(2));

    while (career.GlobalBoard() < 139)
        career.AdvanceBoard(400);
    // Arena 31 begins at global board 139, and the career must step into it rather than stay on
    // the last board of arena 30.
    EXPECT_EQ(std::pair(career.ArenaIndex(), career.BoardInArena()), std::pair(31, 1));
}

TEST_F(Ladder, TheChampionsRecordOutlivesAResetButNotTheBoard) {
    // A win wipes the earlier loss to the same opponent, so position 3 ends with one win and no
    // losses.
    career.MarkLoss(3);
    career.MarkWin(3);
    EXPECT_TRUE(career.Won(3) && !career.LostTo(3) && career.WinsOver(3) == 1 && career.LossesTo(3) == 0);
    career.MarkLoss(10);
    // Position 11 does not exist and must leave the champion's count at 1.
    career.MarkLoss(11);
    career.MarkTitleRollLoss();
    career.ResetBoardProgress();
    EXPECT_EQ(career.WinsOver(3), 0);
    EXPECT_EQ(std::pair(career.LossesTo(10), career.TitleRollLosses()), std::pair(1, 1));
    career.AdvanceBoard(200);
    EXPECT_EQ(std::pair(career.LossesTo(10), career.TitleRollLosses()), std::pair(0, 0));
}

TEST_F(Ladder, AnOldSaveCountsOneWinForEachWonCell) {
    Core::SaveData save;
    // The first cell has a stored count of 3 and keeps it; the second is won but has no count, so
    // it gets 1. Arenas count from 1, so the stored 0 is read as 1.
    save.career = {.arenaIndex = 0, .globalBoard = 2, .won = {true, true}, .winsOver = {3}};
    career.ReadFrom(save);
    EXPECT_THAT((std::array{career.WinsOver(1), career.WinsOver(2), career.WinsOver(3)}), ElementsAre(3, 1, 0));
    EXPECT_EQ(career.ArenaIndex(), 1);
    EXPECT_EQ(career.BoardEntryPower(), 3584);
}

TEST(FighterSizes, ScaleTheDistancesOfAPair) {
    using namespace Core::FighterSizeResolver;
    EXPECT_FLOAT_EQ(PairScale(FighterSize::Small, FighterSize::Brute), 1.04f);
    EXPECT_FLOAT_EQ(TakedownDistanceScale(FighterSize::Brute, FighterSize::Small, 1.25f), 1.53f);
    // Negative factors give the neutral scale 1.
    EXPECT_FLOAT_EQ(TakedownDistanceScale(FighterSize::Brute, FighterSize::Small, -1, -1), 1);
}

} // namespace

} // namespace Kestrava::Career
