#pragma once

#include "meta/cards/collection_service.h"
#include "ui/kit/elements.h"

namespace Kestrava::UI::Corner {

using Kestrava::Corner::CollectionService;
using Kestrava::Scouting::CardDef;

/// What stands in for the facts of a trainer who is not hired yet.
inline constexpr std::string_view UnknownMark = "?";
inline constexpr std::string_view UnknownName = "???";
inline constexpr std::string_view NoBonus = "—";

/// `bonus` is a fraction: 0.125 reads "+12.5%". Never negative.
std::string FormatBonus(double bonus);

/// Null for a free slot.
const CardDef* EquippedCard(const CollectionService& collection, Core::CardRole role);

// Each appends a pressable card to the row, and answers it.

Element AddOwnedCard(const Element& row, const CardDef& card, const CollectionService& collection);
/// Gives away nothing but the role and the rarity.
Element AddHiddenCard(const Element& row, const CardDef& card);
Element AddEmptySlot(const Element& row, Core::CardRole role);

} // namespace Kestrava::UI::Corner
