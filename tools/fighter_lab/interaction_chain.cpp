#include "fighter_lab/interaction_chain.h"

#include "platform/scene/game_object.h"
#include "presentation/fighter/paired/paired_rules.h"

#include <fmt/core.h>

namespace Kestrava::Lab {

using namespace Varkos::Fighter;

InteractionChain::InteractionChain(FighterPairedInteractionController& initiator, std::vector<int> links,
                                   FightResult result)
    : _initiator(initiator), _links(std::move(links)), _result(result) {}

void InteractionChain::Update() {
    if (IsDone()) {
        return;
    }
    if (_initiator.ActiveProfile() == _initiator.GetInteractionProfile(_links[_played])) {
        _seenPlaying = true;
    } else if (_seenPlaying) {
        _seenPlaying = false;
        ++_played;
    } else {
        TryBegin();
    }
}

std::string InteractionChain::FindObstacle() const {
    const FighterPairedInteractionProfile* running = nullptr;
    for (int link = 0; link < std::ssize(_links); ++link) {
        const FighterPairedInteractionProfile* profile = _initiator.GetInteractionProfile(_links[link]);
        if (!profile) {
            return fmt::format("there is no interaction {}", _links[link]);
        }
        if (!(running ? PairedRules::CanSwitch(*running, *profile, ResultOf(link))
                      : PairedRules::CanStart(*profile, ResultOf(link)))) {
            return fmt::format("{} ({}) cannot be played from {} with that result", _links[link], profile->name,
                               running ? running->name : "the formation");
        }
        running = profile->nextInteraction;
    }
    return {};
}

FightResult InteractionChain::ResultOf(int link) const {
    return link + 1 == std::ssize(_links) ? _result : FightResult::Hit;
}

void InteractionChain::TryBegin() {
    if (_initiator.IsActive()) {
        _initiator.SwitchInteractionByIndex(_links[_played], ResultOf(_played));
    } else {
        _initiator.StartInteractionByIndex(_links[_played], ResultOf(_played));
    }
}

FighterPairedInteractionController& PairedControllerOf(const Component& fighter) {
    return *fighter.GetObject().GetComponent<FighterPairedInteractionController>();
}

} // namespace Kestrava::Lab
