/*
 * Shows the career map, with rows rebuilt from the career service. Show refreshes first and
 * scrolls last, because scrolling looks up the player's row among those just built. A language
 * change rebuilds the rows too, without scrolling.
 */
#include "ui/screens/career_map/career_map_modal_controller.h"

#include "career/roster_database.h"
#include "core/loc.h"
#include "platform/ui/scroll_view.h"
#include "shell/game_root.h"
#include "ui/screens/career_map/arena_row.h"

namespace Kestrava::UI::Career {
namespace {

namespace Loc = Kestrava::Settings::Loc;

constexpr int ArenaCount = Kestrava::Career::RosterDatabase::ArenaNameCount;

} // namespace

CareerMapModalController::CareerMapModalController(const Element& parent, Core::GameRoot& root)
    : _root(root),
      _frame(parent, "CareerMapModal", "career",
             "CareerMapModalController: документ CareerMapModal не найден, карта карьеры не будет построена.") {
    if (!_frame)
        return;
    _frame.MakeDismissible();
    // Subscribed only when the frame exists, as Refresh uses its elements unchecked.
    _language = Loc::OnChanged.Subscribe([this] { Refresh(); });
}

void CareerMapModalController::Show() {
    if (!_frame)
        return;
    Refresh();
    _frame.Show();
    ScrollToPlayer();
}

void CareerMapModalController::Refresh() const {
    _frame.Get("title").SetText(Loc::T("career_title"));
    const CareerPosition player{_root.CareerService().ArenaIndex(), _root.CareerService().BoardInArena()};
    const Element list = _frame.Get("arena-list").Clear();
    // Rows are added in order from arena 1, so arena n is child n - 1, on which ScrollToPlayer
    // relies.
    for (int arena = 1; arena <= ArenaCount; ++arena)
        list.Add(ArenaRow(arena, player));
}

void CareerMapModalController::ScrollToPlayer() const {
    const Engine::ScrollView list(_frame.Get("arena-list"));
    // Past the last named arena the last row stands in: with 10 rows, arena 12 gives child 9.
    const Element row =
        list.Child(static_cast<std::size_t>(std::min(_root.CareerService().ArenaIndex(), ArenaCount) - 1));
    // The row has no place until it is laid out.
    row.OnGeometryChanged([list](const Box& place) { list.SetOffset({0, place.Center().y - list.Height() / 2}); });
}

} // namespace Kestrava::UI::Career
