/*
 * Ties the scouting tab's widgets to the game and redraws them on language, showcase, cash,
 * upgrade and equip events. The controller forwards its calls to an inner Screen, which exists
 * only if the document was added. Redraws form a chain, RefreshTexts to RefreshSlots to
 * RefreshDynamic, so a wider change also brings the narrower parts up to date. Both ways to buy
 * end in Welcome, which plays the result and opens the reveal.
 */
#include "ui/screens/scouting/scouting_screen_controller.h"

#include "base/log.h"
#include "ui/overlays/resource_gain/resource_gain_animation.h"
#include "ui/screens/card_reveal/card_reveal.h"
#include "ui/screens/scout_department/scout_department_modal.h"
#include "ui/screens/scouting/gear_card.h"
#include "ui/screens/scouting/offer_list.h"
#include "ui/screens/scouting/recruitment.h"
#include "ui/screens/scouting/reroll_bar.h"
#include "ui/screens/scouting/scout_preview.h"
#include "ui/screens/scouting/vocabulary.h"

namespace Kestrava::UI::Scouting {
namespace {

/// The tab's labels that change with the language only, and their keys.
constexpr std::pair<std::string_view, std::string_view> StaticTexts[] = {
    {"scouting-autoroll", "scout_autoroll"},
    {"scouting-gear-rare-title", "gear_rare_title"},
    {"scouting-gear-rare-subtitle", "gear_rare_subtitle"},
    {"scouting-gear-epic-title", "gear_epic_title"},
    {"scouting-gear-epic-subtitle", "gear_epic_subtitle"},
    {"scouting-scout-title", "scout_label"},
    {"scouting-chances-subtitle", "scout_chances_header"},
    {"scouting-col-rarity", "scout_col_rarity"},
    {"scouting-col-now", "scout_col_now"},
};

} // namespace

/// All that exists only when the document does.
class ScoutingScreenController::Screen {
public:
    // The initialisers depend on the order in which the members are declared: the guards need
    // _lifetime, and the widgets look up their elements in _screen. The popups are looked up in
    // parent instead.
    Screen(const Element& parent, Core::GameRoot& game, Engine::Handle<ResourceGainAnimation> gains)
        : _game(game), _gains(gains), _screen(parent.Get("scouting-screen")), _rerollBar(_screen, game),
          _offers(_screen, game, _lifetime.Guard([this](int slotIndex) { Hire(slotIndex); })),
          _rareGear(BuildGearCard("scouting-gear-rare", Rarity::Rare, Config::GearRareRollGems)),
          _epicGear(BuildGearCard("scouting-gear-epic", Rarity::Epic, Config::GearEpicRollGems)),
          _scout(_screen, game, _lifetime.Guard([this] { _department.Open(); })),
          _department(parent.Get("scouting-department-overlay"), game),
          _reveal(parent.Get("scouting-reveal-overlay"), game) {
        _subscriptions += Loc::OnChanged.Subscribe([this] { RefreshTexts(); });
        _subscriptions += game.Scouting().OnShowcaseChanged.Subscribe([this] { RefreshSlots(); });
        _subscriptions += game.State().OnCashChanged.Subscribe([this] { RefreshDynamic(); });
        _subscriptions += _department.OnUpgradeChanged.Subscribe([this] { _scout.Refresh(); });
        _subscriptions += _reveal.OnEquipped.Subscribe([this] { RefreshSlots(); });
        // _visible is still false, so this fills in the texts and the offers but leaves out the
        // dynamic part.
        RefreshTexts();
    }

    void Show() {
        // Set first, because RefreshDynamic, reached through RefreshSlots below, returns at once
        // while the tab is hidden.
        _visible = true;
        _department.Close();
        _reveal.Close();
        _offers.ResetFilter();
        _game.Scouting().OpenShowcase();
        RefreshSlots();
    }

    void Hide() {
        _visible = false;
        _game.Scouting().CloseShowcase();
    }

    // Also runs on each cash change, so a hidden tab skips the work and Show catches up.
    void RefreshDynamic() {
        if (!_visible)
            return;
        _rerollBar.Refresh();
        _scout.Refresh();
        _rareGear.Refresh();
        _epicGear.Refresh();
        _offers.Refresh();
        if (_department.IsOpen())
            _department.Refresh();
    }

    CardReveal& Reveal() { return _reveal; }

private:
    // Called while the members are being initialised, so it may use only those declared above the
    // gear cards.
    GearCard BuildGearCard(std::string_view name, Rarity rarity, int gemCost) {
        return {_screen.Get(name), _game, rarity, gemCost, _lifetime.Guard(std::bind_front(&Screen::Roll, this))};
    }

    void RefreshTexts() {
        for (const auto& [name, key] : StaticTexts)
            _screen.Get(name).SetText(Loc::T(key));
        // The reroll bar and the scout preview hold translated texts too, and are redrawn at the
        // end of this chain.
        RefreshSlots();
    }

    void RefreshSlots() {
        _offers.Rebuild();
        RefreshDynamic();
    }

    void Hire(int slotIndex) {
        // Captured first, because payment and delivery both happen inside TryHire, and Welcome
        // needs the wallet as it was before.
        const auto before = ResourceBalance::Capture(_game.State());
        Welcome(TryHire(_game, slotIndex), before);
    }

    void Roll(Rarity rarity, int gemCost) {
        const auto before = ResourceBalance::Capture(_game.State());
        Welcome(TryGearRoll(_game, rarity, gemCost), before);
    }

    // Works from the recruit and not from the slot, which may already show another offer. An empty
    // recruit means a refused purchase, which gets a sound and nothing more.
    void Welcome(const std::optional<Recruit>& recruit, const ResourceBalance& before) {
        UiSounds::PlayResult(recruit.has_value(), UiSfx::Unlock);
        if (!recruit)
            return;
        // A copy of a card with all its stars is paid out in cash.
        if (_gains)
            _gains->PlayIncreases(before, _game.State());
        _reveal.Open(recruit->personId, recruit->isMerge, {});
    }

    // Declared first, because the initialisers of later members call Guard on it; it is therefore
    // destroyed last.
    Lifetime _lifetime;
    Core::GameRoot& _game;
    Engine::Handle<ResourceGainAnimation> _gains;
    Element _screen;
    RerollBar _rerollBar;
    OfferList _offers;
    GearCard _rareGear;
    GearCard _epicGear;
    ScoutPreview _scout;
    ScoutDepartmentModal _department;
    CardReveal _reveal;
    bool _visible = false;
    // Declared last, so it is destroyed first, while the widgets that its handlers refresh still
    // exist.
    Subscriptions _subscriptions;
};

ScoutingScreenController::ScoutingScreenController(const Element& parent, Core::GameRoot& root,
                                                   Engine::Handle<ResourceGainAnimation> resourceGainAnimation) {
    // The document is added first, because Screen looks up its elements as soon as it is built.
    if (parent.AddDocument("ScoutingScreen"))
        _screen = std::make_unique<Screen>(parent, root, resourceGainAnimation);
    else
        Log::Error("ScoutingScreenController: документ ScoutingScreen не найден.");
}

// Defined here, where Screen is complete, because unique_ptr needs the full type to delete it.
ScoutingScreenController::~ScoutingScreenController() = default;

void ScoutingScreenController::OnShown() {
    if (_screen)
        _screen->Show();
}

void ScoutingScreenController::OnHidden() {
    if (_screen)
        _screen->Hide();
}

void ScoutingScreenController::RefreshDynamic() {
    if (_screen)
        _screen->RefreshDynamic();
}

void ScoutingScreenController::ShowCardReveal(const std::string& personId, bool isMerge,
                                              std::function<void()> onClosed) {
    // Without a screen there is no reveal to close, so onClosed runs at once and a caller waiting
    // for it can go on.
    if (_screen)
        _screen->Reveal().Open(personId, isMerge, std::move(onClosed));
    else if (onClosed)
        onClosed();
}

} // namespace Kestrava::UI::Scouting
