#pragma once

#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"

#include <vector>

namespace Kestrava::Lab {

/// Orders interactions one after another as the fight stage does: each as soon as the fighters are ready for it.
class InteractionChain {
public:
    /// `result` is that of the last link; the others are plain hits.
    InteractionChain(Varkos::Fighter::FighterPairedInteractionController& initiator, std::vector<int> links,
                     Varkos::Fighter::FightResult result);

    /// Once a frame.
    void Update();

    /// The links that have played to their end.
    int LinksPlayed() const { return _played; }
    bool IsDone() const { return _played == std::ssize(_links); }

private:
    void TryBegin();

    Varkos::Fighter::FighterPairedInteractionController& _initiator;
    std::vector<int> _links;
    Varkos::Fighter::FightResult _result;
    int _played = 0;
    bool _seenPlaying = false;
};

/// Whether `next` can be ordered while `running` plays, or from the formation when that is none.
bool CanFollow(const Varkos::Fighter::FighterPairedInteractionProfile* running,
               const Varkos::Fighter::FighterPairedInteractionProfile& next, Varkos::Fighter::FightResult result);

/// Says why a chain of the game's interactions could never be played through; empty when it can.
std::string FindObstacle(const std::vector<int>& links, Varkos::Fighter::FightResult result);

Varkos::Fighter::FighterPairedInteractionController& PairedControllerOf(const Engine::Component& fighter);

} // namespace Kestrava::Lab
