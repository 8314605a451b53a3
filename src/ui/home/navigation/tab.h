#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Kestrava::UI::Home {

/// In the order of the navigation bar.
enum class Tab { Home, Scouting, Corner, Tournaments, Pvp, Shop };

/// What a tab is called in the home document and in the string table.
struct TabDef {
    Tab tab;
    std::string_view navItem;
    std::string_view labelKey;
    std::string_view container;
};

inline constexpr std::array<TabDef, 6> Tabs{{
    {Tab::Home, "nav-home", "tab_home", "home-scroll"},
    {Tab::Scouting, "nav-scouting", "tab_scouting", "scouting-tab"},
    {Tab::Corner, "nav-corner", "tab_corner", "corner-tab"},
    {Tab::Tournaments, "nav-tournaments", "tab_tournaments", "tournaments-tab"},
    {Tab::Pvp, "nav-pvp", "tab_pvp", "pvp-tab"},
    {Tab::Shop, "nav-shop", "tab_shop", "shop-tab"},
}};

constexpr const TabDef& DefOf(Tab tab) {
    return Tabs[static_cast<std::size_t>(tab)];
}

/// The first three tabs lie under the fight; the others take the whole page.
constexpr bool ShowsFight(Tab tab) {
    return tab <= Tab::Corner;
}

} // namespace Kestrava::UI::Home
