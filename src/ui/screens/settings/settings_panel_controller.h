#pragma once

#include "base/lifetime.h"
#include "platform/ui/text_field.h"
#include "ui/screens/common/modal_frame.h"
#include "ui/screens/settings/legal_links_view.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Settings {

/// The modal behind the avatar: the fighter's name, the language, the volumes, the career's figures and the legal
/// pages. Every change takes effect at once.
class SettingsPanelController {
public:
    SettingsPanelController(const Element& parent, Core::GameRoot& root);

    void Show();
    void Hide() const { _frame.Hide(); }

private:
    void BuildNameField();
    void BuildLanguageSegments();
    void BuildSliders();

    void RefreshLocalizedTexts() const;
    void RefreshStats() const;
    void RefreshLanguageSegments() const;
    void RefreshPrivacyButton() const;

    void CommitName();
    void ShowPrivacySettings();

    Core::GameRoot& _root;
    ModalFrame _frame;
    Element _card;
    Engine::TextField _nameInput;
    Element _nameStatus;
    Element _privacyButton;
    std::optional<LegalLinksView> _legalLinks;
    std::vector<std::string> _langCodes;
    std::vector<Element> _langSegments; ///< One for each code.
    bool _privacySettingsOpening = false;
    Lifetime _lifetime;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Settings
