#pragma once

#include <string_view>

namespace Kestrava::Core {

/// What a rewarded ad is watched for.
enum class Placement { IncomeX2, OfflineBankX2, ShowcaseRefresh, ShopCashReward, ShopGemsReward };

/// The enumerator's name, as the ad SDK and analytics know it.
std::string_view ToString(Placement placement);

} // namespace Kestrava::Core
