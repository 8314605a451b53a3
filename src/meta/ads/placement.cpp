/*
 * Finds a placement's text by its position, so the names must stay in the enumerators' order; a
 * value past the last one throws.
 */
#include "meta/ads/placement.h"

#include <array>

namespace Kestrava::Core {

std::string_view ToString(Placement placement) {
    static constexpr std::array<std::string_view, 5> Names{"IncomeX2", "OfflineBankX2", "ShowcaseRefresh",
                                                           "ShopCashReward", "ShopGemsReward"};
    return Names.at(static_cast<std::size_t>(placement));
}

} // namespace Kestrava::Core
