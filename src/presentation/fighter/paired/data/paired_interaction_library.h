#pragma once

#include "presentation/fighter/paired/data/fighter_paired_interaction_profile.h"

#include <vector>

namespace Varkos::Fighter {

class DataNode;

/// A set of profiles with their links to each other resolved, and the formation that they are played from.
class PairedInteractionLibrary {
public:
    /// Throws FormatError for an unknown name or for anything that `FindProfileFaults` objects to.
    explicit PairedInteractionLibrary(const DataNode& document);
    PairedInteractionLibrary(const PairedInteractionLibrary&) = delete;
    PairedInteractionLibrary& operator=(const PairedInteractionLibrary&) = delete;

    /// In the document's order.
    std::vector<const FighterPairedInteractionProfile*> Interactions() const;
    const FighterFormationSettings& Formation() const { return _formation; }

private:
    void ReadProfile(const DataNode& node, FighterPairedInteractionProfile& profile) const;
    const FighterPairedInteractionProfile* FindLink(const DataNode& node, std::string_view key) const;

    std::vector<FighterPairedInteractionProfile> _profiles;
    FighterFormationSettings _formation;
};

/// The game's own, in the order of `FighterInteractionId`. Read on first use and kept for the life of the program.
const PairedInteractionLibrary& FighterInteractions();

} // namespace Varkos::Fighter
