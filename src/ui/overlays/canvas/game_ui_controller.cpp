/*
 * Keeps the background fitted around the fight zone and turns service events into toasts. Start
 * subscribes to the events, and LateUpdate raises the news that had to wait for the loading
 * screen. Two optionals hold that news, one for a scout upgrade and one for the save. Currency and
 * arena toasts do not wait.
 */
#include "ui/overlays/canvas/game_ui_controller.h"

#include "career/career_service.h"
#include "core/game_state.h"
#include "core/loc.h"
#include "core/save_service.h"
#include "meta/scouting/scouting_service.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_document.h"
#include "ui/kit/canvas/ui_kit.h"
#include "ui/overlays/canvas/toast.h"
#include "ui/overlays/loading/loading_screen_bootstrap.h"

#include <utility>

namespace Kestrava::UI {
namespace {

namespace Loc = Settings::Loc;

// Picks one piece of news, in this order: a save that is both repaired and failing yields
// "save_repaired_toast". It returns a key, not a text, so the language is read when the toast
// appears.
std::optional<std::string> SaveNewsAtStart(const Core::ISaveService& save) {
    if (save.Notice() == Core::StoredDocumentNotice::SetAside)
        return "save_set_aside_toast";
    if (save.Notice() == Core::StoredDocumentNotice::Repaired)
        return "save_repaired_toast";
    if (save.Failing())
        return "save_failed_toast";
    return std::nullopt;
}

Element GroupAboveTabBar(const Element& canvas, std::string_view name) {
    return UiKit::Stretch(UiKit::Group(canvas, name)).SetBottom(Core::DesignTokens::BottomTabBarHeight);
}

} // namespace

// The fight zone is built inside the content group, so _content must stay declared before
// _fightZone. As the group's first child it is panel 0.
GameUIController::GameUIController(const Element& canvas, Services services)
    : _canvas(canvas), _services(services), _background(GroupAboveTabBar(canvas, "Background")),
      _content(GroupAboveTabBar(canvas, "Content")),
      _fightZone(UiKit::Stretch(UiKit::Group(_content, "HomeTabPlaceholder"))) {}

void GameUIController::SelectContentPanel(int index) {
    // Compares by value across signedness, so -1 matches no panel and hides them all.
    for (std::size_t panel = 0; panel < _content.ChildCount(); ++panel)
        _content.Child(panel).SetDisplayed(std::cmp_equal(panel, index));
}

// The toast layer is made here because the handlers from Start draw on it.
void GameUIController::Awake() {
    Engine::GameObject& layer = GetScene().CreateObject("Toasts", &GetObject().GetTransform());
    _toasts = layer.AddComponent<Engine::UiDocument>(UiKit::ToastLayerSettings).Root();
}

void GameUIController::Start() {
    SelectContentPanel(0);
    _subscriptions += _services.scouting.OnScoutUpgradeCompleted.Subscribe(
        [this](const auto& upgrade) { AnnounceScoutUpgrade(upgrade.targetLevel); });
    _subscriptions += _services.state.OnInsufficientCurrency.Subscribe([this](Core::CurrencyType currency) {
        Toast::Show(_toasts, Loc::T(currency == Core::CurrencyType::Gems ? "insufficient_gems" : "insufficient_cash"));
    });
    _subscriptions +=
        _services.career.OnArenaFirstClear.Subscribe([this](int) { Toast::Show(_toasts, Loc::T("champion_toast")); });
    _unannouncedSaveNews = SaveNewsAtStart(_services.save);
    // Only one key is held: a failure replaces news still waiting, and several before the next
    // LateUpdate give one toast.
    _subscriptions += _services.save.OnSaveFailed.Subscribe([this] { _unannouncedSaveNews = "save_failed_toast"; });
}

void GameUIController::LateUpdate() {
    _background.FrameAround(_fightZone);
    // The value starts at 0, so the service is asked once after loading even if no event came.
    if (_unannouncedScoutLevel)
        AnnounceScoutUpgrade(*_unannouncedScoutLevel);
    // The exchange empties the optional, or the toast would return every frame.
    if (_unannouncedSaveNews && !Loading::LoadingScreenBootstrap::IsShowing(GetScene()))
        Toast::Show(_toasts, Loc::T(*std::exchange(_unannouncedSaveNews, std::nullopt)));
}

void GameUIController::AnnounceScoutUpgrade(int fallbackLevel) {
    // Under the loading screen the toast would expire unseen, and be saved as shown.
    if (Loading::LoadingScreenBootstrap::IsShowing(GetScene())) {
        // LateUpdate calls again each frame until the loading screen is gone. A newer upgrade
        // overwrites the level.
        _unannouncedScoutLevel = fallbackLevel;
        return;
    }
    _unannouncedScoutLevel.reset();
    // The level taken from the service wins over the event's: pending 5 with fallback 4 shows 5.
    // Taking it is saved at once, so that a restart does not announce it again. With nothing
    // pending and a fallback of 0, no toast appears.
    const std::optional<int> pendingLevel = _services.scouting.TryConsumeScoutUpgradeToast();
    if (pendingLevel)
        _services.save.SaveNow("scout_upgrade_toast_shown");
    if (const int level = pendingLevel.value_or(fallbackLevel); level > 0)
        Toast::Show(_toasts, Loc::F("scout_upgrade_completed_toast", level));
}

} // namespace Kestrava::UI
