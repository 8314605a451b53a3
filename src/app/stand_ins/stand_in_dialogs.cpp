/*
 * Builds dialogs on a panel of their own and holds back the ones the player did not ask for. Open
 * shows a dialog at once, whatever else is open, while OpenWhenFree queues it for Update to show
 * in order of arrival. Awake creates the panel, so it must run before either Open or Update.
 */
#include "app/stand_ins/stand_in_dialogs.h"

#include "core/loc.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_system.h"

namespace Kestrava::App {
namespace {

using namespace Engine;

/// Above every panel of the game, the loading screen included; only the toasts lie higher.
constexpr int AboveEverything = 40000;
/// The class of the game's own popups.
constexpr const char* GamePopup = ".ovl";

} // namespace

void StandInDialogs::Awake() {
    _panel.emplace(GetScene().System<UiSystem>().Context(),
                   PanelSettings{.sortingOrder = AboveEverything, .showsWholeReference = true});
}

Element StandInDialogs::Open(const Dialog& dialog) {
    const Element overlay = _panel->Root().Add(Div("stand-in"));
    const Element card =
        overlay.Add(Div("stand-in__card", {
                                              Label(Settings::Loc::T("stand_in_badge"), "stand-in__badge"),
                                              Div("stand-in__icon icon-img icon-" + dialog.icon),
                                              Label(dialog.title, "stand-in__title").SetName("stand-in-title"),
                                              Label(dialog.highlight, "stand-in__highlight")
                                                  .SetName("stand-in-highlight")
                                                  .SetDisplayed(!dialog.highlight.empty()),
                                              Label(dialog.body, "stand-in__body"),
                                          }));
    for (const Choice& choice : dialog.choices) {
        card.Add(Label(choice.text, "stand-in__choice"))
            .SetName(choice.name)
            .SetClass("stand-in__choice--suggested", &choice == &dialog.choices.front() && dialog.choices.size() > 1)
            .OnClick([overlay, action = choice.action] {
                overlay.Destroy();
                action();
            });
    }
    return overlay;
}

void StandInDialogs::OpenWhenFree(Dialog dialog) {
    _waiting.push_back(std::move(dialog));
}

void StandInDialogs::Update() {
    // Opens at most one in a frame. The opened dialog then makes the player busy, so the next one
    // waits until it is answered.
    if (!_waiting.empty() && !IsPlayerBusy()) {
        Open(_waiting.front());
        _waiting.pop_front();
    }
}

bool StandInDialogs::IsPlayerBusy() const {
    UiContext& ui = GetScene().System<UiSystem>().Context();
    // A child of the root is an open dialog of this class; the other two tests cover a focused
    // field and a popup of the game.
    return _panel->Root().ChildCount() > 0 || ui.Focused() || !ui.FindShown(GamePopup).empty();
}

} // namespace Kestrava::App
