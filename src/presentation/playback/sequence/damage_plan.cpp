/*
 * Works out ahead of time how much damage each impact of a fight stands for. The constructor walks
 * the actions in order and queues the expected impacts; TakeNext hands them out front first.
 * Nothing but this order ties an entry to its impact, so the queue has to match what the fighters
 * report, impact for impact.
 */
#include "presentation/playback/sequence/damage_plan.h"

#include "presentation/fighter/paired/data/fighter_paired_interaction_profile.h"

#include <numeric>

namespace Varkos::Fighter {
namespace {

constexpr float LegWeight = 1.5f;
constexpr float FinalHitBonus = 1.5f;

bool IsLeg(AttackingBodyPart part) {
    using enum AttackingBodyPart;
    return part == LeftKnee || part == RightKnee || part == LeftFoot || part == RightFoot;
}

std::vector<float> ImpactWeights(const FighterPairedInteractionProfile& profile) {
    std::vector<float> weights;
    for (const PairedInteractionPhase& phase : profile.phases) {
        for (const PairedImpact& impact : phase.impacts)
            weights.push_back(IsLeg(impact.attackingBodyPart) ? LegWeight : 1);
    }
    // A lone impact takes all the damage anyway. Punch, punch, knee weigh 1, 1 and 3.
    if (weights.size() > 1)
        weights.back() += FinalHitBonus;
    return weights;
}

} // namespace

DamagePlan::DamagePlan(const FightActions& actions, const FightParticipants& fighters) {
    for (const FightAction& action : actions) {
        // An evaded strike gets no entry, while a blocked one does; an entry too many would shift
        // the damage of the impacts after it.
        if (action.Type() == FightActionType::Stand && action.Result() != FightResult::Evade) {
            _hits.push_back({action.Damage(), true});
        } else if (action.Type() == FightActionType::Interaction) {
            if (const auto* profile = fighters[action.Side()].interaction->GetInteractionProfile(action.Index()))
                AddInteraction(*profile, action.Damage());
        }
    }
}

HitDamage DamagePlan::TakeNext() {
    if (_hits.empty())
        return {};
    const HitDamage next = _hits.front();
    _hits.pop_front();
    return next;
}

void DamagePlan::AddInteraction(const FighterPairedInteractionProfile& profile, double damage) {
    std::vector<float> weights = ImpactWeights(profile);
    if (weights.empty() && profile.submissionOnly)
        weights.push_back(1); // The submission itself.
    for (const double share : SplitDamage(damage, weights))
        _hits.push_back({share, false});
    // Without weights nothing was queued here, and the back entry would belong to an earlier
    // action or not exist.
    if (!weights.empty())
        _hits.back().final = true;
}

std::vector<double> SplitDamage(double damage, std::span<const float> weights) {
    const double totalWeight = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<double> shares;
    std::vector<double> remainders;
    for (const float weight : weights) {
        // 10 points over weights 1, 1 and 2.5 are 2.22, 2.22 and 5.56; rounded down they make 2, 2
        // and 5, and the point left over goes to the last, which has the largest remainder.
        const double exact = weight * damage / totalWeight;
        remainders.push_back(exact - shares.emplace_back(std::floor(exact)));
    }
    const auto unshared = [&] { return damage - std::accumulate(shares.begin(), shares.end(), 0.0); };
    // A share gets at most one extra point here, because its remainder then drops to -1; of equal
    // remainders the earlier wins.
    for (std::size_t pass = 0; pass < shares.size() && unshared() > 0; ++pass) {
        const auto largest = std::ranges::max_element(remainders);
        shares[largest - remainders.begin()] += 1;
        *largest = -1;
    }
    // Where one point is below a double's precision, handing points out gets nowhere.
    if (!shares.empty())
        shares.back() += unshared();
    return shares;
}

} // namespace Varkos::Fighter
