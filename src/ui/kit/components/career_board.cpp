/*
 * Draws the career ladder as a row of square cells, each showing one board state through a style
 * class and a short text. Building and updating a cell go through the same setter, which remembers
 * the last state in the cell's user data. The heading block creates the empty ladder, which the
 * caller then fills with BuildCareerBoard.
 */
#include "ui/kit/components/career_board.h"

#include "ui/kit/components/indicators.h"

namespace Kestrava::UI::DesignSystem::DesignSystemKit {
namespace {

using Core::BoardCellState;

struct CellLook {
    // A view is enough because the classes are string literals; the text is owned because it may
    // be a number made on the spot.
    std::string_view styleClass;
    std::string text;
};

CellLook LookOf(BoardCellState state, int position) {
    switch (state) {
    case BoardCellState::Lost:
        return {"l", "L"};
    case BoardCellState::Won:
        return {"w", "W"};
    case BoardCellState::Current:
        return {"vs", "⏳"};
    case BoardCellState::Locked:
        return {"lock", "🔒"};
    case BoardCellState::Champion:
        return {"crown", "👑"};
    case BoardCellState::ChampionLost:
        return {"crown-lost", "👑"};
    case BoardCellState::LostTrail:
        return {"lt", ""};
    case BoardCellState::WonMuted:
        return {"", "W"};
    case BoardCellState::LostMuted:
        return {"lm", "L"};
    default:
        // States without a case of their own show their position and no extra class, so position 4
        // reads "4".
        return {"", std::to_string(position)};
    }
}

} // namespace

Element BoardCell(const Element& parent, BoardCellState state, int position) {
    const Element cell = Label("", "cl").SetPickable(false);
    SetBoardCellState(cell, state, position);
    // Keeps the cell square by copying its width to its height after each layout change. A width
    // of zero is ignored, so the cell does not collapse before it has been laid out.
    cell.OnGeometryChanged([cell](const Box& box) {
        if (box.Width() > 0)
            cell.SetHeight(box.Width());
    });
    return Attach(parent, cell);
}

void SetBoardCellState(const Element& cell, BoardCellState state, int position) {
    // A new cell has no stored state, so its first call always goes through.
    if (const auto* shown = cell.UserData<BoardCellState>(); shown && *shown == state)
        return;
    const CellLook look = LookOf(state, position);
    // This list must name every class that LookOf can answer. One left out would stay on the cell
    // after its state changes. The base class "cl" is kept.
    cell.SetUserData(state).RemoveClass("w l lm vs lock crown crown-lost lt");
    cell.AddClass(look.styleClass).SetText(look.text);
}

std::vector<Element> BuildCareerBoard(const Element& cboard, std::span<const BoardCellState> states, float gap) {
    cboard.Clear();
    std::vector<Element> cells;
    for (const BoardCellState state : states) {
        // The gap goes on the previous cell once another follows it, so the last cell has none:
        // three cells carry two margins.
        if (!cells.empty())
            cells.back().Set("margin-right", gap);
        cells.push_back(BoardCell(cboard, state, static_cast<int>(cells.size()) + 1));
    }
    return cells;
}

Element CareerBlock(const Element& parent, std::string_view icon, std::string_view arenaName, std::string_view meta,
                    std::string_view titleProgress, Element& cboard) {
    const Element names = Div("cn", {Label(arenaName, "cn__name"), Label(meta, "cn__meta")});
    const Element titles = titleProgress.empty() ? Element() : Label(titleProgress, "tpill");
    // Assigned before the tree is built, so the caller's handle is the ladder that gets attached.
    cboard = Div("cboard");
    return Attach(parent, Div("career shadow-card",
                              {Div("ctop", {Label(icon, "ci"), names, titles, Label("›", "chev")}), cboard}));
}

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
