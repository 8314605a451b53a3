#pragma once

#include <string>
#include <string_view>

namespace Kestrava::Shop {

/// The places where an offer can show.
namespace OfferPlacements {
inline constexpr std::string_view Shop = "shop";
inline constexpr std::string_view FightBottomBanner = "fight_bottom_banner";
inline constexpr std::string_view SessionStart = "session_start";
inline constexpr std::string_view IncomeX2Popup = "income_x2_popup";
inline constexpr std::string_view OfflineReturnPopup = "offline_return_popup";
inline constexpr std::string_view ScriptedRecovery = "scripted_recovery";
inline constexpr std::string_view FighterPackUnlock = "fighter_pack_unlock";
inline constexpr std::string_view FighterPackReminder = "fighter_pack_reminder";
} // namespace OfferPlacements

/// Where an offer was opened, and whether by the player or by the game.
struct OfferAnalyticsContext {
    std::string placement;
    std::string invocation;

    static OfferAnalyticsContext Button(std::string_view placement) { return {std::string(placement), "button"}; }
    static OfferAnalyticsContext Automatic(std::string_view placement) { return {std::string(placement), "automatic"}; }
    bool IsAutomatic() const { return invocation == "automatic"; }
};

} // namespace Kestrava::Shop
