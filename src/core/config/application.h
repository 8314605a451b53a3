#pragma once

#include <string_view>

namespace Kestrava::Core::GameConfig {

// Display and versions.
inline constexpr int TargetFrameRate = 60;
inline constexpr double PowerDisplayScale = 10.0;               ///< Shown power for one unit of internal power.
inline constexpr double PowerDisplayCompactThreshold = 10000.0; ///< Shown power from which it is written as 10K.
inline constexpr int BalanceVersion = 7;                        ///< Stamped on the save and on every analytics payload.

// Main loop and controls.
inline constexpr float PassiveTickHz = 10.0f;
inline constexpr float UpgradeHoldDelaySeconds = 0.5f;
inline constexpr float UpgradeHoldRepeatIntervalSeconds = 1.0f / 6.0f;
inline constexpr float AutoSaveSeconds = 30.0f;

// Player name, in UTF-16 units.
inline constexpr int NameMinLength = 3;
inline constexpr int NameMaxLength = 15;

// Balance telemetry.
inline constexpr double TelemetryEconomySnapshotSec = 600.0;

// Outside SDKs. The ad units and keys are build settings; a key that is blank or starts with "YOUR_" leaves its SDK
// off.
extern const std::string_view MediationRewardedAdUnitId;
extern const std::string_view MediationInterstitialAdUnitId;
extern const std::string_view RemoteAnalyticsApiKey;
inline constexpr std::string_view MediationAdRevenueCurrency = "USD";
inline constexpr int MediationAdLoadRetryMaxDelaySeconds = 64;

/// Settings of the install-attribution SDK.
namespace Attribution {
inline constexpr std::string_view IosAppId = "YOUR_IOS_APP_ID";
inline constexpr std::string_view AdRevenueCurrency = "USD";
inline constexpr bool UseTcfConsent = true;
extern const std::string_view DevKey;
} // namespace Attribution

} // namespace Kestrava::Core::GameConfig
