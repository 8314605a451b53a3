#pragma once

#include "core/enums.h"
#include "platform/scene/math.h"

#include <string>

namespace Kestrava::Scouting {
struct CardDef;
}

/// How a trainer card is put into words, colours and classes.
namespace Kestrava::MetaUI::CardView {

Engine::Color RarityColor(Core::Rarity rarity);
/// The same in every language.
std::string RarityLabel(Core::Rarity rarity);
/// "r", "e", "l" or "m"; empty for Common.
std::string RarityClass(Core::Rarity rarity);
/// An icon class.
std::string RoleIcon(Core::CardRole role);
std::string ArchetypeName(Core::ArchetypeType archetype);
/// `bonus` is a fraction: 0.125 reads "+12.5% Striking".
std::string BonusLabel(const Scouting::CardDef& card, double bonus);
/// Five stars, of which `stars` are filled.
std::string StarsBar(int stars);

} // namespace Kestrava::MetaUI::CardView
