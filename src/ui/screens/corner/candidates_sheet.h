#pragma once

#include "ui/screens/corner/trainer_cards.h"

namespace Kestrava::UI::Corner {

/// The sheet that offers the hired trainers of one role, best first. A tap on one puts him in the corner.
class CandidatesSheet {
public:
    /// Takes the overlay over, and ends it with itself.
    CandidatesSheet(Element overlay, CollectionService& collection);
    ~CandidatesSheet() { _overlay.Destroy(); }
    CandidatesSheet(const CandidatesSheet&) = delete;
    CandidatesSheet& operator=(const CandidatesSheet&) = delete;

    void Open(Core::CardRole role);
    void Close() const { _overlay.Hide(); }

private:
    std::vector<const CardDef*> Candidates(Core::CardRole role) const;
    void AddCandidate(const Element& row, const CardDef& card);

    Element _overlay;
    CollectionService& _collection;
};

} // namespace Kestrava::UI::Corner
