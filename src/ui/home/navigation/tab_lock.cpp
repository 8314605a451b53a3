/*
 * Decides from the saved fight count whether the locked tabs are open, and swaps a tab's screen
 * for a lock panel until then.
 */
#include "ui/home/navigation/tab_lock.h"

#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/kit/components/indicators.h"

namespace Kestrava::UI::Home {

using Core::GameConfig::ScoutingCornerUnlockFights;

bool TabsUnlocked(Core::GameRoot& game) {
    // The fight that brings the total up to the limit already unlocks the tabs.
    return game.Save().Data().counters.fightsTotal >= ScoutingCornerUnlockFights;
}

TabLock::TabLock(const Element& tab, std::string_view screenName)
    : _screen(tab.Find(screenName)), _title(Label("", "soon__title")), _desc(Label("", "soon__desc")) {
    const Element icon = DesignSystem::DesignSystemKit::BuildIcon("icon-lock").AddClass("soon__ico");
    _panel = tab.Add(Div("soon shadow-card tab-lock", {icon, _title, _desc}));
}

// The texts are set on each call, so a refresh after a language change translates them; panel and
// screen get opposite visibility.
void TabLock::Refresh(bool locked) const {
    _title.SetText(Settings::Loc::T("tab_locked_title"));
    _desc.SetText(Settings::Loc::F("tab_locked_fights", ScoutingCornerUnlockFights));
    _panel.SetDisplayed(locked);
    _screen.SetDisplayed(!locked);
}

} // namespace Kestrava::UI::Home
