#pragma once

#include "platform/scene/component.h"
#include "platform/ui/panel.h"

#include <deque>
#include <optional>

namespace Kestrava::App {

/// The dialogs that a phone's system and SDKs would put over the game. They lie above everything and look like
/// nothing in the game, so that nobody takes them for the real thing.
class StandInDialogs final : public Engine::Component {
public:
    struct Choice {
        std::string name; ///< Of the button's element.
        std::string text;
        std::function<void()> action;
    };

    struct Dialog {
        std::string icon;
        std::string title;
        std::string highlight; ///< A large line, in the element "stand-in-highlight"; may be empty.
        std::string body;
        std::vector<Choice> choices; ///< The first is the suggested one.
    };

    /// A choice destroys the dialog and then runs its action, so at most one runs, once. Answers the dialog's element.
    Engine::Element Open(const Dialog& dialog);
    /// For a dialog that the player did not ask for: it waits until he has no popup of the game open, types into no
    /// field and answers no other dialog, so that it neither cuts in on what he is doing nor takes his typing.
    void OpenWhenFree(Dialog dialog);

private:
    void Awake() override;
    void Update() override;
    bool IsPlayerBusy() const;

    std::optional<Engine::Panel> _panel;
    std::deque<Dialog> _waiting;
};

} // namespace Kestrava::App
