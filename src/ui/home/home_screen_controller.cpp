/*
 * Runs the home screen behind a component's life cycle: Awake builds a Page, Update ticks it and
 * OnDestroy releases it. The Page owns the header, upgrades, fight zone, screens and popup logic,
 * and joins them with callbacks, so that the parts need not know each other. Figures that drift
 * with time are reread on a slower beat than the frame.
 */
#include "ui/home/home_screen_controller.h"

#include "platform/scene/time.h"
#include "shell/game_root.h"
#include "ui/home/fight_display/fight_zone.h"
#include "ui/home/header/home_header.h"
#include "ui/home/navigation/navigation.h"
#include "ui/home/offer_banner/fight_offer_slot_controller.h"
#include "ui/home/popups/offer_router.h"
#include "ui/home/popups/popup_layout.h"
#include "ui/home/popups/session_start_modal_queue.h"
#include "ui/home/screens.h"
#include "ui/home/upgrades/upgrade_grid.h"
#include "ui/overlays/resource_gain/resource_gain_animation.h"

namespace Kestrava::UI::Home {
namespace {

using Kestrava::Shop::OfferPlacements::FightBottomBanner;

/// How often the figures that move with time are read again, in real seconds.
constexpr float DynamicRefreshSeconds = 0.25f;

ResourceGainAnimation* CreateResourceGain(const Element& root, Engine::Scene& scene) {
    return ResourceGainAnimation::Create(scene, root.GetPanel()->Settings(), root.Find("cash-icon"),
                                         root.Find("gems-icon"));
}

} // namespace

// Members are built from top to bottom and destroyed in reverse, so the launch sequence goes first
// and the header last.
class HomeScreenController::Page {
public:
    Page(const Element& root, Core::GameRoot& game);
    ~Page();

    void Tick(float deltaTime, float unscaledDeltaTime);

private:
    HomeHeader::Actions HeaderActions();
    void RefreshDynamic();

    // Each may rely on those before it. The popup layout knows only the popups that exist when it is made.
    HomeHeader _header;
    UpgradeGrid _upgrades;
    FightZone _fightZone;
    Engine::Handle<ResourceGainAnimation> _resourceGain;
    Screens _screens;
    Navigation _navigation;
    FightOfferSlotController _offerBanner;
    PopupLayout _popupLayout;
    OfferRouter _offerRouter;
    SessionStartModalQueue _launchSequence;
    float _dynamicRefreshTimer = 0;
};

// Several callbacks reach members that are built later, such as the fight zone's, which opens a
// screen. They hold only the page's address, so they must not be called until construction is
// over.
HomeScreenController::Page::Page(const Element& root, Core::GameRoot& game)
    : _header(root, game, HeaderActions()), _upgrades(root, game),
      _fightZone(root, game, [this] { _screens.careerMap.Show(); }),
      _resourceGain(CreateResourceGain(root, game.GetScene())),
      _screens(root, game, _resourceGain, [this] { _header.RefreshOfflineCapEntry(); }),
      _navigation(root, game, [this](std::optional<Tab> tab) { _screens.ShowTab(tab); }),
      _offerBanner(root, game, [this](const std::string& sku) { _screens.OpenOffer(sku, FightBottomBanner); }),
      _popupLayout(root), _offerRouter(game, _screens.offer, _popupLayout),
      _launchSequence(game, _screens.offlineReturn, _screens.dailyReward, _screens.offer) {
    // Started last, when the screens it was given and the popup layout all exist.
    _launchSequence.Start();
}

HomeScreenController::Page::~Page() {
    // This runs before the members are destroyed, so the screens still exist while the animation
    // is disposed of. The handle is tested because the animation may already be gone.
    if (_resourceGain)
        _resourceGain->Dispose();
}

// Called while the header is being built, before the screens exist. That works because each action
// only captures the page and looks up its screen when invoked.
HomeHeader::Actions HomeScreenController::Page::HeaderActions() {
    return {
        .openSettings = [this] { _screens.settings.Show(); },
        .openOfflineCap = [this] { _screens.offlineCap.Show(); },
        .openDailyReward = [this] { _screens.dailyReward.Show(); },
        .openIncomeX2 = [this] { _screens.incomeX2.Show(); },
        .openTasks = [this] { _screens.tasks.Show(); },
    };
}

void HomeScreenController::Page::Tick(float deltaTime, float unscaledDeltaTime) {
    _offerBanner.Tick(deltaTime);
    _screens.shop.Tick(unscaledDeltaTime);
    _screens.offer.Tick();
    _offerRouter.Tick();
    _header.Tick(unscaledDeltaTime);
    _fightZone.Tick(deltaTime, unscaledDeltaTime);

    _dynamicRefreshTimer += unscaledDeltaTime;
    if (_dynamicRefreshTimer >= DynamicRefreshSeconds) {
        // The remainder is dropped, so 0.25 is a minimum: with frames of 0.1 seconds the refresh
        // comes at 0.3.
        _dynamicRefreshTimer = 0;
        RefreshDynamic();
    }
}

void HomeScreenController::Page::RefreshDynamic() {
    // Only what belongs to the active tab is reread.
    if (ShowsFight(_navigation.ActiveTab()))
        _fightZone.RefreshFightHud();
    if (_navigation.ActiveTab() == Tab::Scouting)
        _screens.scouting.RefreshDynamic();
}

HomeScreenController::HomeScreenController(Element root, Core::GameRoot& game) : _root(std::move(root)), _game(game) {}

// Defaulted below Page, because a unique pointer can only delete a complete type.
HomeScreenController::~HomeScreenController() = default;

void HomeScreenController::Awake() {
    _page = std::make_unique<Page>(_root.AddClass("ds-root"), _game);
}

void HomeScreenController::Update() {
    // Relies on Awake having made the page, as there is no null check.
    _page->Tick(GetTime().Delta(), GetTime().UnscaledDelta());
}

void HomeScreenController::OnDestroy() {
    _page.reset();
}

} // namespace Kestrava::UI::Home
