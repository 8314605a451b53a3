#pragma once

#include "presentation/fighter/anatomy/anatomy.h"

namespace Varkos::Fighter {

enum class BlockZone { High, Middle, Low };

/// The defender's own left and right.
enum class IncomingSide { Left, Right, Center };

/// Says where a strike arrives, in the terms by which defences are chosen.
namespace AttackDefenseClassifier {

BlockZone GetZone(HitTarget target);
IncomingSide GetIncomingSide(HitTarget target);

} // namespace AttackDefenseClassifier
} // namespace Varkos::Fighter
