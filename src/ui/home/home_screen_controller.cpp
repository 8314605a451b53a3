#include "ui/home/home_screen_controller.h"

#include "platform/scene/time.h"
#include "shell/game_root.h"
#include "ui/home/navigation/navigation.h"
#include "ui/home/offer_banner/fight_offer_slot_controller.h"
#include "ui/home/screens.h"

namespace Kestrava::UI::Home {
namespace {

/// How often the figures that move with time are read again, in real seconds.
constexpr float DynamicRefreshSeconds = 0.25f;

} // namespace

/// Each member may rely on those before it.
class HomeScreenController::Page {
public:
    Page(const Element& root, Core::GameRoot& game)
        : _screens(root, game), _navigation(root, game, [this](std::optional<Tab> tab) { _screens.ShowTab(tab); }),
          _offerBanner(root, game, [](const std::string&) {}) {}

    void Tick(float deltaTime, float unscaledDeltaTime) {
        _offerBanner.Tick(deltaTime);

        _dynamicRefreshTimer += unscaledDeltaTime;
        if (_dynamicRefreshTimer >= DynamicRefreshSeconds) {
            _dynamicRefreshTimer = 0;
            RefreshDynamic();
        }
    }

private:
    void RefreshDynamic() {}

    Screens _screens;
    Navigation _navigation;
    FightOfferSlotController _offerBanner;
    float _dynamicRefreshTimer = 0;
};

HomeScreenController::HomeScreenController(Element root, Core::GameRoot& game) : _root(std::move(root)), _game(game) {}

HomeScreenController::~HomeScreenController() = default;

void HomeScreenController::Awake() {
    _page = std::make_unique<Page>(_root.AddClass("ds-root"), _game);
}

void HomeScreenController::Update() {
    _page->Tick(GetTime().Delta(), GetTime().UnscaledDelta());
}

void HomeScreenController::OnDestroy() {
    _page.reset();
}

} // namespace Kestrava::UI::Home
