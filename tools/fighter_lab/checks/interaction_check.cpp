/*
 * Lists the chains of paired interactions by which a session can end, plays each one on two
 * fighters from either side, and checks the outcome. AddChains walks from interaction to
 * interaction once, and CheckChain then gives each chain a CaseRun of its own. The contact rule is
 * set before the links play, because the probe asks it as it observes. The victim's rest is
 * recorded after the aftermath, and then both fighters are compared with what the chain's result
 * calls for.
 */
#include "fighter_lab/checks/interaction_check.h"

#include "fighter_lab/checks/limb_contact.h"
#include "fighter_lab/checks/paired_blow_probe.h"
#include "fighter_lab/interaction_chain.h"
#include "presentation/fighter/paired/data/paired_interaction_library.h"
#include "presentation/fighter/paired/paired_rules.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

#include <fmt/format.h>

namespace Kestrava::Lab {
namespace {

using namespace Varkos::Fighter;
using Profile = FighterPairedInteractionProfile;

// Seconds for one link, not for the whole chain.
constexpr double LongestLink = 6.0;
constexpr double Aftermath = 0.3;
constexpr float WidestContactGap = 0.08f;
/// Open bounds that every chain meets already.
constexpr std::string_view HeldBounds[] = {"hoverCm"};

// `result` belongs to the interaction that ends the session. The links that lead on to another are
// entered with a Hit.
struct Chain {
    std::vector<int> links;
    FightResult result = FightResult::Hit;
};

// A link's number is its place in the library and also its FighterInteractionId as an int, so a
// cast id can stand in a chain. It must be below FighterInteractionCount.
const Profile& ProfileAt(int index) {
    return *FighterInteractions().Interactions()[index];
}

/// Adds every way to end the session from `running`. A link that comes back to it is followed by a stand-up.
void AddChains(const std::vector<int>& prefix, const Profile* running, std::vector<Chain>& chains) {
    for (int index = 0; index < FighterInteractionCount; ++index) {
        const Profile& profile = ProfileAt(index);
        for (const FightResult result : {FightResult::Hit, FightResult::Knockout, FightResult::Submission}) {
            // `running` is null for the first link, so this also picks the interactions that can
            // open a session.
            if (!CanFollow(running, profile, result)) {
                continue;
            }
            Chain chain{prefix, result};
            chain.links.push_back(index);
            // Only a Hit leads on. A knockout or a submission ends the chain here, even if the
            // profile names a next interaction.
            const Profile* next = result == FightResult::Hit ? profile.nextInteraction : nullptr;
            // An unfinished chain is not stored itself: it becomes the prefix of the chains that
            // go on from it.
            if (next && next != running) {
                AddChains(chain.links, next, chains);
                continue;
            }
            // Here `next` can only be `running`, so the session would go on where it was. The
            // stand-up ends it: a prefix {1} and a link 7 that returns to the running interaction
            // give {1, 7, FullMountStandUp}.
            if (next) {
                chain.links.push_back(static_cast<int>(FighterInteractionId::FullMountStandUp));
            }
            chains.push_back(std::move(chain));
        }
    }
}

// Adds up the impacts that the profiles list, so two phases with 2 and 1 impacts give 3, and a
// link that occurs twice counts twice. A submission needs no term of its own, since the probe
// counts it as the last impact of its profile.
int CountImpacts(const Chain& chain) {
    int count = 0;
    for (const int link : chain.links) {
        for (const PairedInteractionPhase& phase : ProfileAt(link).phases) {
            count += static_cast<int>(phase.impacts.size());
        }
    }
    return count;
}

// A knockout has its victim in the last link, the one that was played with that result. A
// submission always defeats the partner, and a Hit leaves no victim.
std::optional<PairedActor> VictimOf(const Chain& chain) {
    if (chain.result == FightResult::Knockout) {
        return PairedRules::FindKnockoutVictim(ProfileAt(chain.links.back()));
    }
    return chain.result == FightResult::Submission ? std::optional(PairedActor::Partner) : std::nullopt;
}

// The links appear as numbers, so 1 followed by 14 reads "1,14".
std::string NameOf(const Chain& chain, bool fromLeft, const SparringSizes& sizes) {
    return fmt::format("interaction {} {} {} {}", fmt::join(chain.links, ","), EnumName(chain.result),
                       fromLeft ? "Left" : "Right", Lab::NameOf(sizes));
}

// One player and one blow probe serve all the links, so the count at the end covers the whole
// chain.
void PlayLinks(CaseRun& run, FighterPairedInteractionController& initiator, const Chain& chain) {
    InteractionChain player(initiator, chain.links, chain.result);
    PairedBlowProbe blows(initiator);
    for (int link = 0; link < std::ssize(chain.links); ++link) {
        const auto played = [&] {
            // Blows are measured on this frame's pose before the player is advanced.
            blows.Observe();
            player.Update();
            return player.LinksPlayed() > link;
        };
        // The limit starts anew with each link: one that begins at 4 seconds has until 10.
        run.RunUntil(played, run.Seconds() + LongestLink, fmt::format("link {} did not end in time", link));
    }
    run.Expect(blows.Count() == CountImpacts(chain), fmt::format("{} impacts were raised", blows.Count()));
    // Without a blow the widest gap is still its initial 0, which would be recorded as a perfect
    // contact.
    if (blows.Count() > 0) {
        run.RecordContactGap(blows.WidestGap(), WidestContactGap);
    }
}

/// Whether a blow of the running session means `striking` of `source` to touch `struck` of the other.
bool MeansBlow(const FighterPairedInteractionController& initiator, Engine::HumanBone striking, PairedActor source,
               Engine::HumanBone struck) {
    const Profile* profile = initiator.ActiveProfile();
    return profile && IsPairedBlow(*profile, striking, source, struck);
}

/// While a session runs, the grips and the frames of both, its blows on their targets, and the limbs that its phases
/// hold on the other body.
void AllowPairedContact(CaseRun& run, const FighterPairedInteractionController& initiator, bool fromLeft) {
    const ClipIntent& intent = run.Intent();
    // The captured references lead to objects of the run, not to locals, so the rule still works
    // after this function has returned.
    run.Probe().SetMeantContact([&initiator, &intent, fromLeft](Engine::HumanBone left, Engine::HumanBone right) {
        // Once the session is over no touch is meant, so an overlap in the aftermath counts in
        // full.
        if (!initiator.IsActive()) {
            return false;
        }
        // The probe names bones by side, but blows are listed by role. When the right fighter
        // initiates, the left bone is the partner's.
        const PairedActor leftActor = fromLeft ? PairedActor::Initiator : PairedActor::Partner;
        const PairedActor rightActor = fromLeft ? PairedActor::Partner : PairedActor::Initiator;
        // A forearm or hand of either fighter excuses the pair, whatever it touches. Blows and
        // holds have a direction, so each is asked once from either side, with the acting
        // fighter's own bone first.
        return IsForearmOrHand(left) || IsForearmOrHand(right) || MeansBlow(initiator, left, leftActor, right) ||
               MeansBlow(initiator, right, rightActor, left) || intent.MeansHeld(0, left, right) ||
               intent.MeansHeld(1, right, left);
    });
}

CaseReport CheckChain(const Chain& chain, bool fromLeft, const SparringSizes& sizes) {
    CaseRun run{NameOf(chain, fromLeft, sizes), sizes, HeldBounds};
    ActorPair<FighterAttackController*> fighters{&run.Fighters().Left(), &run.Fighters().Right()};
    // From here on the roles are right for both sides, and the code below needs no `fromLeft` to
    // find a fighter.
    if (!fromLeft) {
        std::swap(fighters.initiator, fighters.partner);
    }
    AllowPairedContact(run, PairedControllerOf(*fighters.initiator), fromLeft);
    PlayLinks(run, PairedControllerOf(*fighters.initiator), chain);
    run.MarkEnd();
    run.RunOn(Aftermath);
    if (const std::optional<PairedActor> victim = VictimOf(chain)) {
        run.RecordRest(*fighters[*victim]);
    }

    for (const PairedActor actor : BothActors) {
        // An empty optional equals no actor, so after a Hit both fighters must be undefeated and
        // able to strike. Otherwise exactly the victim must be down and locked.
        const bool isVictim = VictimOf(chain) == actor;
        run.Expect(PairedControllerOf(*fighters[actor]).IsTerminallyDefeated() == isVictim,
                   "the wrong fighter is down");
        run.Expect(fighters[actor]->CanAttack() != isVictim, "a strike lock is wrong");
    }
    return run.Finish();
}

} // namespace

void CheckInteractions(const std::optional<SparringSizes>& only, const std::function<void(const CaseReport&)>& report) {
    // The chains depend on neither size nor side, so one list serves every case.
    std::vector<Chain> chains;
    AddChains({}, nullptr, chains);
    for (const SparringSizes& sizes : CheckedSizes(only)) {
        for (const bool fromLeft : {true, false}) {
            for (const Chain& chain : chains) {
                report(CheckChain(chain, fromLeft, sizes));
            }
        }
    }
}

} // namespace Kestrava::Lab
