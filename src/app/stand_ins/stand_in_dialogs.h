#pragma once

#include "platform/scene/component.h"
#include "platform/ui/panel.h"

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

private:
    void Awake() override;

    std::optional<Engine::Panel> _panel;
};

} // namespace Kestrava::App
