/*
 * Builds the settings modal once and then keeps it in step with the settings and the language.
 * Show refreshes the texts, the name and the privacy button before the frame appears, and the name
 * and language events refresh the texts again. Edits go straight to the settings or the
 * localisation, with no confirm step. Without its document the panel stays unbuilt, and Show does
 * nothing.
 */
#include "ui/screens/settings/settings_panel_controller.h"

#include "base/number_text.h"
#include "base/unicode.h"
#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/kit/design_system_kit.h"
#include "ui/screens/settings/slider.h"

namespace Kestrava::UI::Settings {
namespace {

namespace Kit = DesignSystem::DesignSystemKit;
namespace Loc = Kestrava::Settings::Loc;

struct Caption {
    std::string_view element;
    std::string_view key;
};

constexpr Caption Captions[] = {
    {"settings-title", "settings_title"},
    {"name-label", "name_label"},
    {"name-status", "name_invalid"},
    {"language-label", "language_label"},
    {"music-label", "music"},
    {"sfx-label", "sfx"},
    {"stats-header", "stats_header"},
    {"privacy-settings-button-label", "privacy_settings"},
};

} // namespace

SettingsPanelController::SettingsPanelController(const Element& parent, Core::GameRoot& root)
    : _root(root), _frame(parent, "SettingsScreen", "settings",
                          "SettingsPanelController: документ SettingsScreen не найден, настройки не будут построены.") {
    // Leaves _legalLinks empty and the elements unset, so the refresh methods may run only in a
    // panel that has its frame.
    if (!_frame)
        return;
    _frame.MakeDismissible();
    _card = _frame.Get("card");
    // A config that fails to load is replaced by a default one, so the view exists in any case and
    // RefreshLocalizedTexts can dereference it.
    _legalLinks.emplace(_card.Get("legal-links"),
                        Services::AdsLegalLinksConfig::Load().value_or(Services::AdsLegalLinksConfig{}),
                        [&root](std::string_view address) { root.OpenWebAddress(address); });
    _privacyButton =
        Kit::MakePressable(_card.Get("privacy-settings-button")).OnClick([this] { ShowPrivacySettings(); });
    BuildNameField();
    BuildLanguageSegments();
    BuildSliders();
    // Subscribed last, when all that RefreshLocalizedTexts touches has been built.
    _subscriptions += root.Settings().OnNameChanged.Subscribe([this] { RefreshLocalizedTexts(); });
    _subscriptions += Loc::OnChanged.Subscribe([this] { RefreshLocalizedTexts(); });
}

void SettingsPanelController::Show() {
    if (!_frame)
        return;
    RefreshLocalizedTexts();
    // Drops text that was typed but not committed, and the next line clears the notice of an
    // earlier refusal.
    _nameInput.SetText(_root.Settings().PlayerName());
    _nameStatus.Hide();
    RefreshPrivacyButton();
    _frame.Show();
}

void SettingsPanelController::BuildNameField() {
    _nameStatus = _card.Get("name-status");
    _nameInput = Engine::TextField(_card.Get("name-input"));
    _nameInput.SetMaxLength(Core::GameConfig::NameMaxLength);
    _nameInput.OnFocusLost([this] { CommitName(); });
}

void SettingsPanelController::BuildLanguageSegments() {
    const Element segments = _card.Get("language-segs");
    _langCodes = Loc::AvailableLanguageCodes();
    // Codes and segments share their index. With the codes en and ru, index 1 is the segment named
    // language-ru and captioned RU, and a tap on it sets ru.
    for (const std::string& code : _langCodes)
        _langSegments.push_back(Kit::SegmentItem(segments, ToUpper(code)).SetName("language-" + code));
    Kit::WireExclusiveActive(_langSegments, "on",
                             [this](int index) { Loc::SetLanguage(_langCodes[static_cast<std::size_t>(index)]); });
    Kit::SpaceSegs(segments);
}

void SettingsPanelController::BuildSliders() {
    // The volumes are read once, when the panel is built. The lambdas refer to the settings object
    // itself, so they stay valid after this method returns.
    auto& settings = _root.Settings();
    BuildSlider(_card.Get("music-slider"), settings.MusicVolume(),
                [&settings](float volume) { settings.SetMusicVolume(volume); });
    BuildSlider(_card.Get("sfx-slider"), settings.SfxVolume(),
                [&settings](float volume) { settings.SetSfxVolume(volume); });
}

void SettingsPanelController::RefreshLocalizedTexts() const {
    for (const Caption& caption : Captions)
        _card.Get(caption.element).SetText(Loc::T(caption.key));
    _card.Get("version-label").SetText("v" + _root.Version());
    _legalLinks->RefreshTexts();
    RefreshStats();
    RefreshLanguageSegments();
}

void SettingsPanelController::RefreshStats() const {
    constexpr int DaysInGame = 1; // They are not counted, so no language prints them.
    const Core::SaveData& save = _root.Save().Data();
    const Core::SaveData::CountersBlock& counters = save.counters;
    _card.Get("stats-body")
        .SetText(Loc::F("stats_body", counters.fightsTotal, counters.wins, counters.ko, counters.sub,
                        counters.decisions, counters.titleWins, static_cast<int>(save.career.arenasCleared.size()),
                        _root.Collection().OwnedCount(), NumberText(counters.maxCardMultiplier, "0.##"), DaysInGame));
}

void SettingsPanelController::RefreshLanguageSegments() const {
    // Follows the language in force rather than the last tap, so a change made elsewhere moves the
    // highlight too.
    for (std::size_t i = 0; i < _langCodes.size(); ++i)
        _langSegments[i].SetClass("on", _langCodes[i] == Loc::Language());
}

void SettingsPanelController::RefreshPrivacyButton() const {
    _privacyButton.SetDisplayed(_root.Ads().CanManagePrivacy()).SetClass("off", _privacySettingsOpening);
}

// Runs when the field loses focus. A refused name is replaced by the saved one and the notice
// appears; leaving the field again without an edit returns early, so the notice stays.
void SettingsPanelController::CommitName() {
    auto& settings = _root.Settings();
    const std::string typed = _nameInput.Text();
    if (typed == settings.PlayerName())
        return;
    const bool accepted = settings.TrySetName(typed);
    if (accepted)
        _root.Save().MarkDirty();
    else
        _nameInput.SetText(settings.PlayerName());
    _nameStatus.SetDisplayed(!accepted);
}

void SettingsPanelController::ShowPrivacySettings() {
    // The exchange sets the flag and yields its old value, so a second tap ends here until the
    // callback clears it.
    if (std::exchange(_privacySettingsOpening, true))
        return;
    RefreshPrivacyButton();
    // The flag is already set, so a callback that comes at once still clears it. Its result is
    // ignored, because the button is released either way.
    _root.Ads().ShowPrivacySettings(_lifetime.Guard([this](bool) {
        _privacySettingsOpening = false;
        RefreshPrivacyButton();
    }));
}

} // namespace Kestrava::UI::Settings
