/*
 * Feeds a list of interaction indices to a paired controller one at a time, and can tell
 * beforehand whether the list is playable. Update polls the controller: it orders the current link
 * until that link's profile is active, and counts it as played once the profile is active no
 * longer. FindObstacle walks the same list through the rules alone.
 */
#include "fighter_lab/interaction_chain.h"

#include "platform/scene/game_object.h"
#include "presentation/fighter/paired/data/paired_interaction_library.h"
#include "presentation/fighter/paired/paired_rules.h"

#include <fmt/core.h>

namespace Kestrava::Lab {

using namespace Varkos::Fighter;

namespace {

// Of three links, 0 and 1 end in a plain hit and 2 in the given result.
FightResult ResultOf(int link, const std::vector<int>& links, FightResult lastResult) {
    return link + 1 == std::ssize(links) ? lastResult : FightResult::Hit;
}

} // namespace

InteractionChain::InteractionChain(FighterPairedInteractionController& initiator, std::vector<int> links,
                                   FightResult result)
    : _initiator(initiator), _links(std::move(links)), _result(result) {}

void InteractionChain::Update() {
    if (IsDone()) {
        return;
    }
    // The flag tells a link that has not begun from one that has ended, as the profile is inactive
    // in both cases.
    if (_initiator.ActiveProfile() == _initiator.GetInteractionProfile(_links[_played])) {
        _seenPlaying = true;
    } else if (_seenPlaying) {
        _seenPlaying = false;
        ++_played;
    } else {
        TryBegin();
    }
}

void InteractionChain::TryBegin() {
    const FightResult result = ResultOf(_played, _links, _result);
    // A link may leave another interaction running, which the next must switch from rather than
    // start afresh.
    if (_initiator.IsActive()) {
        _initiator.SwitchInteractionByIndex(_links[_played], result);
    } else {
        _initiator.StartInteractionByIndex(_links[_played], result);
    }
}

std::string FindObstacle(const std::vector<int>& links, FightResult lastResult) {
    const FighterPairedInteractionProfile* running = nullptr;
    for (int link = 0; link < std::ssize(links); ++link) {
        if (links[link] < 0 || links[link] >= FighterInteractionCount) {
            return fmt::format("there is no interaction {}", links[link]);
        }
        const FighterPairedInteractionProfile& profile = *FighterInteractions().Interactions()[links[link]];
        if (const FightResult result = ResultOf(link, links, lastResult); !CanFollow(running, profile, result)) {
            return fmt::format("{} ({}) cannot be played from {} with the result {}", links[link], profile.name,
                               running ? running->name : "the formation", EnumName(result));
        }
        // The next link is judged against what this one leads into, not against this one; null
        // stands for the formation.
        running = profile.nextInteraction;
    }
    return {};
}

bool CanFollow(const FighterPairedInteractionProfile* running, const FighterPairedInteractionProfile& next,
               FightResult result) {
    return running ? PairedRules::CanSwitch(*running, next, result) : PairedRules::CanStart(next, result);
}

FighterPairedInteractionController& PairedControllerOf(const Component& fighter) {
    return *fighter.GetObject().GetComponent<FighterPairedInteractionController>();
}

} // namespace Kestrava::Lab
