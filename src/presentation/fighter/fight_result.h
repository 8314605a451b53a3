#pragma once

#include <span>
#include <string_view>

namespace Varkos::Fighter {

/// How one action of a fight turns out. Paired interactions treat `Block` and `Evade` as `Hit`.
enum class FightResult { Hit, Block, Evade, Knockout, Submission };

/// The names of its values, in order.
inline std::span<const std::string_view> NamesOf(FightResult) {
    static constexpr std::string_view Names[]{"Hit", "Block", "Evade", "Knockout", "Submission"};
    return Names;
}

} // namespace Varkos::Fighter
