#pragma once

namespace Varkos::Fighter {

/// How one action of a fight turns out. Paired interactions treat `Block` and `Evade` as `Hit`.
enum class FightResult { Hit, Block, Evade, Knockout, Submission };

} // namespace Varkos::Fighter
