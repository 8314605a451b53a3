#pragma once

#include "ui/home/navigation/tab.h"
#include "ui/screens/career_map/career_map_modal_controller.h"
#include "ui/screens/coming_soon/pvp_screen_controller.h"
#include "ui/screens/coming_soon/tournaments_screen_controller.h"
#include "ui/screens/corner/corner_screen_controller.h"
#include "ui/screens/daily_reward/daily_reward_modal_controller.h"
#include "ui/screens/income_boost/income_x2_modal_controller.h"
#include "ui/screens/offer/offer_modal_controller.h"
#include "ui/screens/offline_cap/offline_cap_upgrade_modal_controller.h"
#include "ui/screens/offline_return/offline_return_modal_controller.h"
#include "ui/screens/scouting/scouting_screen_controller.h"
#include "ui/screens/settings/settings_panel_controller.h"
#include "ui/screens/shop/shop_screen_controller.h"
#include "ui/screens/tasks/tasks_modal_controller.h"

#include <optional>

namespace Kestrava::UI::Home {

/// Every tab and modal of the home screen, and the links between them. A later one's popups lie over an earlier one's.
struct Screens {
    /// `gain` may be none.
    Screens(const Element& root, Core::GameRoot& game, const Engine::Handle<ResourceGainAnimation>& gain,
            const Element::Action& onCapUpgraded);

    /// Tells the tabs which of them the player can see now, if any.
    void ShowTab(std::optional<Tab> tab);
    /// An offer that the player asked for opens at once, also over another popup.
    void OpenOffer(std::string_view sku, std::string_view placement);

    Settings::SettingsPanelController settings;
    IncomeX2::IncomeX2ModalController incomeX2;
    Tasks::TasksModalController tasks;
    Career::CareerMapModalController careerMap;
    OfflineReturn::OfflineReturnModalController offlineReturn;
    OfflineCap::OfflineCapUpgradeModalController offlineCap;
    Scouting::ScoutingScreenController scouting;
    DailyReward::DailyRewardModalController dailyReward;
    Corner::CornerScreenController corner;
    Tournaments::TournamentsScreenController tournaments;
    Pvp::PvpScreenController pvp;
    Shop::ShopScreenController shop;
    Offers::OfferModalController offer;

private:
    /// Both texts must be constants.
    Element::Action OfferLink(std::string_view sku, std::string_view placement);

    Subscription _returnFromBackground;
};

} // namespace Kestrava::UI::Home
