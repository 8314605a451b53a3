/*
 * Builds one row of the map, choosing its kind by comparing the arena's number with the player's.
 * All four kinds pass through Row for the number, name and venue class, and differ in their meta
 * text, dots and added classes.
 */
#include "ui/screens/career_map/arena_row.h"

#include "career/roster_database.h"
#include "core/economy/boards.h"
#include "core/loc.h"
#include "ui/kit/components/indicators.h"

namespace Kestrava::UI::Career {
namespace {

namespace Loc = Kestrava::Settings::Loc;
using Core::EconomyFormulas::BoardsPerArena;
using Kestrava::Career::RosterDatabase;

constexpr int ArenasSeenAhead = 2;

/// The venue's picture grows with the number of its boards.
Element Row(int arena, const std::string& name, const Element& meta, const Element& dots = {}) {
    const Element text = Div("t", {Label(std::to_string(arena) + ". " + name, "maprow__name"), meta, dots});
    // The class name carries the count, so five boards give "maprow--boards-5"; the style sheet
    // must have a matching rule.
    return Div("maprow", {text}).AddClass("maprow--boards-" + std::to_string(BoardsPerArena(arena)));
}

Element Meta(std::string_view text) {
    return Label(text, "maprow__meta");
}

// Fills the dots from the left: 4 boards with 2 won give two filled and two empty.
Element BoardDots(int boards, int won) {
    const Element dots = Div("dots");
    for (int board = 0; board < boards; ++board)
        dots.Add(Div("mapdot").SetClass("f", board < won));
    return dots;
}

Element ConqueredRow(int arena) {
    const int boards = BoardsPerArena(arena);
    const Element row =
        Row(arena, RosterDatabase::ArenaName(arena), Meta(Loc::T("arena_done")), BoardDots(boards, boards));
    row.Add(Label("✓", "maprow__check"));
    return row;
}

Element PresentRow(CareerPosition player) {
    // The present board is still being played, so it does not count as won. On board 3 of 5 the
    // text receives 3 and 5, and two dots are filled.
    const int boards = BoardsPerArena(player.arena);
    return Row(player.arena, RosterDatabase::ArenaName(player.arena) + Loc::T("you_are_here"),
               Meta(Loc::F("arena_title_progress", player.board, boards)), BoardDots(boards, player.board - 1))
        .AddClass("here");
}

Element UpcomingRow(int arena) {
    const int boards = BoardsPerArena(arena);
    return Row(arena, RosterDatabase::ArenaName(arena), Meta(Loc::F("arena_boards_count", boards)),
               BoardDots(boards, 0));
}

// Hides the name and leaves out the dots, but the number and the venue class still show.
Element FoggedRow(int arena) {
    const Element lock = DesignSystem::DesignSystemKit::BuildIcon("icon-lock").AddClass("maprow__lock-icon");
    return Row(arena, "???", Div("maprow__meta-row", {lock, Meta(Loc::T("arena_locked"))})).AddClass("fog");
}

} // namespace

Element ArenaRow(int arena, CareerPosition player) {
    if (arena < player.arena)
        return ConqueredRow(arena);
    if (arena == player.arena)
        return PresentRow(player);
    // With the player in arena 3, arenas 4 and 5 are upcoming and 6 onwards are fogged.
    return arena - player.arena <= ArenasSeenAhead ? UpcomingRow(arena) : FoggedRow(arena);
}

} // namespace Kestrava::UI::Career
