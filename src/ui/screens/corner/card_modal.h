#pragma once

#include "ui/screens/corner/trainer_cards.h"

namespace Kestrava::UI::Corner {

/// One card of the collection, close up, with the button that puts its trainer in the corner.
class CardModal {
public:
    /// Takes the overlay over, and ends it with itself.
    CardModal(Element overlay, CollectionService& collection);
    ~CardModal() { _overlay.Destroy(); }
    CardModal(const CardModal&) = delete;
    CardModal& operator=(const CardModal&) = delete;

    void Open(const CardDef& card);
    void Close() const { _overlay.Hide(); }

private:
    /// The element "corner-modal-<name>".
    Element Get(std::string_view name) const;

    void ShowOwned(const CardDef& card) const;
    void ShowHidden(const CardDef& card) const;
    void ShowRarity(std::optional<Core::Rarity> rarity) const;
    void ShowStars(int stars) const;
    std::string EquipText(const CardDef& card) const;
    void FitTexts() const;
    void Equip();

    Element _overlay;
    CollectionService& _collection;
    const CardDef* _ownedCard = nullptr; ///< The card on show, unless it is still hidden.
};

} // namespace Kestrava::UI::Corner
