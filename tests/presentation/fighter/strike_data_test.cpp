/*
 * Checks the arithmetic and the lookups behind strikes and defenses without running a fight.
 * Several tests start from a definition's default values and compare with worked numbers, so
 * changing a default can break them. The tests of the standard profiles read the real assets
 * instead, where a FighterAttackId serves as the index into the list of attacks.
 */
#include "base/errors.h"
#include "presentation/fighter/data/data_node.h"
#include "presentation/fighter/data/fighter_assets.h"
#include "presentation/fighter/defense/fighter_defense_profile.h"
#include "presentation/fighter/locomotion/fighter_alignment_locomotion.h"
#include "presentation/fighter/motion/fighter_motion.h"
#include "presentation/fighter/strike/fighter_attack_id.h"
#include "presentation/fighter/strike/fighter_attack_profile.h"
#include "presentation/fighter/strike/strike_timeline.h"

#include <gtest/gtest.h>

namespace Varkos::Fighter {
namespace {

TEST(NormalizedRange, IsNeverEmptyNorOutsideTheClip) {
    const struct {
        NormalizedRange range;
        float start, end;
    } cases[]{{{0.995f, 0.2f}, 0.99f, 1.0f}, {{0.3f, 0.2f}, 0.3f, 0.31f}, {{-0.5f, 1.5f}, 0.0f, 1.0f}};
    for (const auto& [range, start, end] : cases) {
        EXPECT_FLOAT_EQ(range.start, start);
        EXPECT_FLOAT_EQ(range.end, end);
        // Both ends belong to the range.
        EXPECT_TRUE(range.Contains(range.start) && range.Contains(range.end));
    }
}

TEST(AttackDefinition, EasesItsIkInAndOutAroundTheContact) {
    AttackDefinition definition;
    for (const auto& [time, weight] :
         {std::pair{0.25f, 0.0f}, {0.375f, 0.5f}, {0.5f, 1.0f}, {0.6875f, 0.15625f}, {0.75f, 0.0f}}) {
        EXPECT_FLOAT_EQ(definition.EvaluateIK(time), weight) << time;
    }
    // Ramps of no length switch the IK off, even at the contact itself, rather than divide by
    // zero.
    definition.ikStart = definition.ikEnd = definition.contactTime;
    EXPECT_EQ(definition.EvaluateIK(0.5f), 0.0f);
}

TEST(AttackDefinition, StandsOffByItsRangePlusItsTravel) {
    AttackDefinition definition;
    EXPECT_FLOAT_EQ(definition.ClampApproachDistance(0.8f, 1.0f, 1.0f), 0.8f);
    // Too near: 0.4 is raised to 0.7 * 1.1 = 0.77.
    EXPECT_FLOAT_EQ(definition.ClampApproachDistance(0.4f, 1.1f, 1.0f), 0.77f);
    definition.movement = {AttackMovementMode::RootMotion, 0.3f};
    // Too far: 1.5 is cut to 0.9, plus the 0.3 that the attack itself travels.
    EXPECT_FLOAT_EQ(definition.ClampApproachDistance(1.5f, 1.0f, 1.0f), 1.2f);
    // An upper body attack gets no such allowance, though its movement still says root motion, so
    // the limit falls back to 0.9.
    definition.layer = AttackLayer::UpperBody;
    EXPECT_FLOAT_EQ(definition.ClampApproachDistance(1.5f, 1.0f, 1.0f), 0.9f);
}

// Below the big man's size the aim moves toward his target over a band of sizes, not all at once: a man just under it
// must not be reached for on tiptoe. Of the two targets, the nearer one says what the blow hurts and is blocked for.
TEST(AttackDefinition, AimsTowardTheBigMansTargetOverItsBand) {
    const AttackDefinition definition{.target = HitTarget::Forehead,
                                      .bigManTarget = HitTarget::LeftShoulder,
                                      .bigManScale = 1.2f,
                                      .bigManBand = 0.1f};
    const struct {
        float defenderScale, share;
        HitTarget target;
    } cases[]{{1.0f, 0.0f, HitTarget::Forehead},        {1.1f, 0.0f, HitTarget::Forehead},
              {1.13f, 0.216f, HitTarget::Forehead},     {1.16f, 0.648f, HitTarget::LeftShoulder},
              {1.18f, 0.896f, HitTarget::LeftShoulder}, {1.2f, 1.0f, HitTarget::LeftShoulder},
              {1.4f, 1.0f, HitTarget::LeftShoulder}};
    for (const auto& [defenderScale, share, target] : cases) {
        // The band runs from 1.2 - 0.1 = 1.1 up to 1.2, eased by a smoothstep. A size of 1.13 is
        // 0.3 of the way along: 3 * 0.09 - 2 * 0.027 = 0.216. The target changes once the share
        // has passed one half, between 1.13 and 1.16.
        EXPECT_NEAR(definition.BigManShare(1.0f, defenderScale), share, 1e-3f) << defenderScale;
        EXPECT_EQ(definition.TargetFor(1.0f, defenderScale), target) << defenderScale;
    }
    AttackDefinition stepped = definition;
    stepped.bigManBand = 0.0f;
    // Without a band the share is a plain step at 1.2, so 1.18 gets nothing.
    EXPECT_EQ(stepped.BigManShare(1.0f, 1.18f), 0.0f);
    // The defender is measured against the attacker: 1.1 alone is under 1.2, but 1.1 / 0.9 is
    // about 1.22.
    EXPECT_EQ(stepped.TargetFor(0.9f, 1.1f), HitTarget::LeftShoulder);
    // With no big man's target named, even a defender of twice the size leaves the aim alone.
    EXPECT_EQ(AttackDefinition{}.BigManShare(1.0f, 2.0f), 0.0f);
    EXPECT_EQ(AttackDefinition{}.TargetFor(1.0f, 2.0f), HitTarget::Forehead);
}

// A knockout's smaller-man shifts leave a man of the attacker's size or over on the plain path, and give every size
// step down the whole of them: the pairs between, by sizes, never come.
TEST(AttackDefinition, SmallerManShareIsWholeOnlyForASmallerMan) {
    const std::vector<std::pair<float, float>> cases{{1.18f, 0.0f}, {1.0f, 0.0f}, {0.975f, 0.5f},
                                                     {0.95f, 1.0f}, {0.9f, 1.0f}, {0.76f, 1.0f}};
    for (const auto& [defenderScale, share] : cases) {
        EXPECT_NEAR(AttackDefinition::SmallerManShare(1.0f, defenderScale), share, 1e-3f) << defenderScale;
    }
    // Only the difference between the two men counts: both defenders here are larger than 1, yet
    // the one smaller than his attacker gets the whole share.
    EXPECT_EQ(AttackDefinition::SmallerManShare(1.18f, 1.18f), 0.0f);
    EXPECT_EQ(AttackDefinition::SmallerManShare(1.18f, 1.1f), 1.0f);
}

TEST(StrikeTimeline, ReachesEachMomentOnceAndOnlyInsideTheRange) {
    AttackDefinition definition;
    definition.clipRange = {0.2f, 1.0f};
    // Lies before the start of the clip range, so this moment must never be reported.
    definition.effects.soundTime = 0.1f;
    StrikeTimeline timeline{definition};

    timeline.Advance(0.4f);
    EXPECT_FALSE(timeline.Reach(StrikeMoment::Sound));
    EXPECT_FALSE(timeline.Reach(StrikeMoment::Contact));
    timeline.Advance(0.5f);
    EXPECT_TRUE(timeline.Reach(StrikeMoment::Contact));
    timeline.Advance(3.0f);
    // Reach uses a moment up: the contact was reported above, so it is not reported again, while
    // the hit stop, not asked for until now, still is.
    EXPECT_FALSE(timeline.Reach(StrikeMoment::Contact));
    EXPECT_TRUE(timeline.Reach(StrikeMoment::HitStop));
}

TEST(FighterAlignmentLocomotion, WalksOnlyBeyondAShortStep) {
    // Zeros are not replaced by the defaults: at 0.355 the default settings take a short step,
    // these walk.
    const AlignmentLocomotionSettings unset{0.0f, 0.0f, 0.0f, 0.0f};
    const struct {
        float distance;
        AlignmentLocomotionSettings settings;
        bool force, walks, shortStep;
        float speed;
    } cases[]{
        {0.355f, {}, false, false, true, 1.0f},  {0.355f, unset, false, true, false, 0.6527f},
        {0.4f, {}, false, true, false, 0.6769f}, {3.0f, {}, false, true, false, 1.0f},
        {0.3f, {}, true, true, false, 0.65f},    {0.02f, {}, true, false, false, 0.65f},
    };
    for (const auto& test : cases) {
        bool shortStep = false;
        float speed = 0.0f;
        // The height of 5 must be ignored; if it counted, every case would be farther off than the
        // longest one here.
        const Vec3 goal{test.distance, 5.0f, 0.0f};
        EXPECT_EQ(
            FighterAlignmentLocomotion::TryGetAnimationSpeed({}, goal, test.settings, shortStep, speed, test.force),
            test.walks)
            << test.distance;
        EXPECT_EQ(shortStep, test.shortStep) << test.distance;
        EXPECT_NEAR(speed, test.speed, 1e-3f) << test.distance;
    }
}

TEST(DefenseReaction, WaitsOrStartsLateToMeetTheStrike) {
    const DefenseReactionDefinition reaction;
    // The reaction meets the strike halfway through its clip, at 0.5 s of 1 s. A strike due in 0.7
    // s leaves 0.2 s to wait; one due in 0.4 s makes the clip start 0.1 in.
    EXPECT_NEAR(reaction.TimeToMeet(0.7f, 1.0f).delay, 0.2f, 1e-6f);
    EXPECT_EQ(reaction.TimeToMeet(0.7f, 1.0f).startNormalizedTime, 0.0f);
    EXPECT_EQ(reaction.TimeToMeet(0.4f, 1.0f).delay, 0.0f);
    EXPECT_NEAR(reaction.TimeToMeet(0.4f, 1.0f).startNormalizedTime, 0.1f, 1e-6f);
}

TEST(DefenseReaction, MeetsACentralStrikeWithTheForearmOppositeIt) {
    const DefenseReactionDefinition block{.contactPolicy = BlockContactPolicy::ForearmByIncomingSide};
    EXPECT_EQ(block.ContactPartAgainst(IncomingSide::Center, AttackingBodyPart::RightFist),
              BlockContactPart::LeftForearm);
    EXPECT_EQ(block.ContactPartAgainst(IncomingSide::Center, AttackingBodyPart::LeftFoot),
              BlockContactPart::RightForearm);
    // A strike from the side is met by the forearm on that side, whichever limb throws it; the
    // same fist down the centre met the left one.
    EXPECT_EQ(block.ContactPartAgainst(IncomingSide::Right, AttackingBodyPart::RightFist),
              BlockContactPart::RightForearm);
}

TEST(FighterDefenseProfile, PrefersTheMostSpecificReaction) {
    // The two attacks hold equal values, so only their addresses tell them apart.
    const FighterAttack named;
    const FighterAttack other;
    const AnimationClip* clip = FighterClips().All().front();
    // The order matters: "any zone" stands before "high" and still loses to it, while "high" beats
    // its equal by coming first. A reaction without a clip is passed over, and one that names the
    // attack beats one that names the zone.
    const FighterDefenseProfile profile{.reactions{
        {.name = "no clip", .definition{.incomingSides = IncomingSideMask::Left}},
        {.name = "any zone", .clip = clip, .definition{.zones = BlockZoneMask::All}},
        {.name = "high", .clip = clip},
        {.name = "high again", .clip = clip},
        {.name = "named", .clip = clip, .definition{.zones = BlockZoneMask::All, .specificAttacks{&named}}},
    }};
    const auto chosen = [&](DefenseReactionType type, BlockZone zone, const FighterAttack& attack) {
        const auto* reaction =
            profile.FindReaction(type, zone, IncomingSide::Left, AttackingBodyPart::LeftFist, &attack);
        return reaction != nullptr ? reaction->name : "none";
    };
    EXPECT_EQ(chosen(DefenseReactionType::Block, BlockZone::High, other), "high");
    EXPECT_EQ(chosen(DefenseReactionType::Block, BlockZone::Low, other), "any zone");
    EXPECT_EQ(chosen(DefenseReactionType::Block, BlockZone::High, named), "named");
    // The type is never relaxed, not even for a reaction that names this attack.
    EXPECT_EQ(chosen(DefenseReactionType::Evade, BlockZone::High, named), "none");
}

// A smaller kicker's axe kick comes down on a big man's shoulder, short of his forehead; the block must wait for it
// there, or the heel never reaches the forearms.
TEST(StandardDefenseProfile, BlocksTheAxeKickWhereItWillLand) {
    const FighterAttack& axe =
        *StandardAttackProfile().Attacks()[static_cast<int>(FighterAttackId::RightLegAxeKickForehead)];
    // Zone and side are worked out from where the blow lands, so one and the same attack can call
    // for two different blocks.
    const auto blockAgainst = [&](HitTarget target) {
        const auto* reaction = StandardDefenseProfile().FindReaction(
            DefenseReactionType::Block, AttackDefenseClassifier::GetZone(target),
            AttackDefenseClassifier::GetIncomingSide(target), axe.definition.attackingBodyPart, &axe);
        return reaction != nullptr ? reaction->name : "none";
    };
    EXPECT_EQ(blockAgainst(axe.definition.target), "BlockOverhead");
    EXPECT_EQ(blockAgainst(*axe.definition.bigManTarget), "BlockOverheadLow");
}

TEST(StandardAttackProfile, HoldsEveryStrikeInItsSlot) {
    const auto attacks = StandardAttackProfile().Attacks();
    // Stops the test before the lookups below could index past the end.
    ASSERT_EQ(attacks.size(), FighterAttackIdCount);
    EXPECT_EQ(attacks[static_cast<int>(FighterAttackId::RightLegLowKickShine)]->name, "RightLegLowKickShine");
    EXPECT_EQ(attacks[static_cast<int>(FighterAttackId::LeftHandLongSideRightLiver)]->name,
              "LeftHandLongSideRightLiver");
}

TEST(DataNode, NamesThePlaceOfAMistake) {
    // The name only labels the errors; the text comes from the second argument.
    const DataNode file = DataNode::Parse("moves.json", R"({"attacks": [{"target": "Nose", "push": "hard"}]})");
    const DataNode attack = file.Items("attacks").front();
    EXPECT_THROW(attack["push"].As<float>(), FormatError);
    EXPECT_THROW(DataNode::Parse("moves.json", "{"), FormatError);
    try {
        attack["target"].As<HitTarget>();
        // Reached only if the conversion succeeds, which would otherwise let the test pass
        // unnoticed.
        FAIL();
    } catch (const FormatError& error) {
        // The path is built up from the file's name, the key, the index in the list and the inner
        // key.
        EXPECT_STREQ(error.what(), "moves.json/attacks/0/target: 'Nose' is not known.");
    }
}

} // namespace
} // namespace Varkos::Fighter
