/*
 * Checks the data and the rules behind paired interactions without running a fight. It compares
 * the shipped profiles with a table of what they may start, follow and finish, and spoils copies
 * of them to see that the profile check names the fault. Small texts are fed to the library's
 * loader to see them refused. The remaining tests work out by hand which impact is last, how a
 * contact's weight runs and where a limb bends.
 */
#include "base/errors.h"
#include "presentation/fighter/data/data_node.h"
#include "presentation/fighter/paired/actor/limb_contact.h"
#include "presentation/fighter/paired/data/paired_interaction_library.h"
#include "presentation/fighter/paired/data/paired_profile_check.h"
#include "presentation/fighter/paired/fighter_interaction_id.h"
#include "presentation/fighter/paired/paired_rules.h"

#include <gtest/gtest.h>

#include <functional>

namespace Varkos::Fighter {
namespace {

using Profile = FighterPairedInteractionProfile;
using enum FighterInteractionId;

const Profile& Shipped(FighterInteractionId id) {
    // The enum value is the place in the library's list, and `at` throws if the list is too short.
    // The reference is to the shared library, so a test that changes a profile copies it first.
    return *FighterInteractions().Interactions().at(static_cast<std::size_t>(id));
}

TEST(PairedProfiles, EachSlotStartsFollowsAndFinishesAsTheStageExpects) {
    constexpr auto Nobody = std::optional<PairedActor>();
    constexpr auto Top = PairedActor::Initiator;
    constexpr auto Partner = PairedActor::Partner;
    // The rows must stand in the order of the enum's values, since the loop below turns the row
    // number into an id; the comparison of names shows up a row out of place.
    const struct {
        const char* name;
        bool fromFormation;
        bool switchesPlainly;
        bool goesOnToMount;
        std::size_t impacts;
        std::optional<PairedActor> knocksOut;
        bool submits;
    } slots[FighterInteractionCount]{
        {"ClinchKneeStrike", true, false, false, 1, Partner, false},
        {"FullMountTakedown", true, false, true, 0, Nobody, false},
        {"FullMountIdle", false, false, false, 0, Nobody, false},
        {"FullMountStandUp", false, true, false, 0, Nobody, false},
        {"FullMountDoublePunch", false, true, true, 2, Partner, false},
        {"FullMountBottomLeftPunch", false, true, true, 1, Top, false},
        {"FullMountDoubleLegTakedown", true, false, true, 0, Nobody, false},
        {"FullMountPushOff", false, true, false, 0, Nobody, false},
        {"Grab3KneesToRibs", true, false, false, 3, Partner, false},
        {"JumpingDownwardElbow", true, false, false, 1, Partner, false},
        {"Grab3PunchCombo", true, false, false, 3, Partner, false},
        {"KickCombo01", true, false, false, 3, Partner, false},
        {"FullMountHeadSmash", false, false, false, 3, Nobody, true},
        {"FullMountArmBar", false, false, false, 1, Nobody, true},
        {"FullMountStrangle", false, false, false, 1, Nobody, true},
    };
    const Profile& mount = Shipped(FullMountIdle);
    for (int i = 0; i < FighterInteractionCount; ++i) {
        const auto& slot = slots[i];
        const Profile& profile = Shipped(static_cast<FighterInteractionId>(i));
        SCOPED_TRACE(slot.name);
        EXPECT_EQ(profile.name, slot.name);
        EXPECT_EQ(PairedRules::CanStart(profile, FightResult::Hit), slot.fromFormation);
        EXPECT_EQ(PairedRules::CanSwitch(mount, profile, FightResult::Hit), slot.switchesPlainly);
        EXPECT_EQ(PairedRules::CanSwitch(mount, profile, FightResult::Submission), slot.submits);
        // From the takedown none of the slots can be switched to with a plain hit, not even those
        // that the mount allows.
        EXPECT_FALSE(PairedRules::CanSwitch(Shipped(FullMountTakedown), profile, FightResult::Hit));
        // Compares addresses: the link must lead to the library's own mount entry, not to an equal
        // copy.
        EXPECT_EQ(profile.nextInteraction == &mount, slot.goesOnToMount);
        EXPECT_EQ(profile.phases.at(0).impacts.size(), slot.impacts);
        EXPECT_EQ(PairedRules::FindKnockoutVictim(profile), slot.knocksOut);
    }
}

TEST(PairedProfiles, TheCheckCatchesMisplacedImpactsAndBrokenChains) {
    // Each entry breaks one thing in an otherwise good profile, so exactly one fault is expected,
    // and its text must contain the words given here.
    const struct {
        FighterInteractionId id;
        std::function<void(Profile&)> spoil;
        const char* fault;
    } cases[]{
        {KickCombo01, [](Profile& p) { std::swap(p.phases[0].impacts[0], p.phases[0].impacts[1]); }, "out of order"},
        {KickCombo01,
         [](Profile& p) {
             p.phases[0].animations.initiator.clipRange = {0.0f, 0.5f};
         },
         "played range"},
        {KickCombo01, [](Profile& p) { p.phases[0].impacts[2].effects.soundTime = 1.2f; }, "played range"},
        {KickCombo01, [](Profile& p) { p.phases[0].nextPhaseIndex = 1; }, "does not exist"},
        {ClinchKneeStrike, [](Profile& p) { p.phases[0].ikContacts[0].endTime = 0.0f; }, "IK contact"},
        {FullMountTakedown, [](Profile& p) { p.nextInteraction = &Shipped(KickCombo01); }, "from the formation"},
        {FullMountDoublePunch, [](Profile& p) { p.nextInteraction = &p; }, "circle"},
        {FullMountDoublePunch, [](Profile& p) { p.knockoutInteraction = &Shipped(FullMountIdle); }, "never ends"},
        {JumpingDownwardElbow, [](Profile& p) { p.phases[0].impacts.clear(); }, "cannot knock out"},
        {FullMountStrangle, [](Profile& p) { p.knockoutInteraction = nullptr; }, "cannot submit"},
    };
    for (const auto& [id, spoil, fault] : cases) {
        // A fresh copy keeps the spoiling out of the shared library and the later cases. It also
        // outlives the check, which matters where a profile is linked to itself.
        Profile profile = Shipped(id);
        spoil(profile);
        const auto faults = FindProfileFaults(profile);
        ASSERT_EQ(faults.size(), 1u) << fault;
        EXPECT_NE(faults[0].find(fault), std::string::npos) << faults[0];
    }
}

TEST(PairedProfiles, AFaultyFileIsRefused) {
    for (const std::string profile : {
             R"("nextInteraction": "Nowhere", "phases": [{"clips": "KickCombo01"}])",
             R"("phases": [{"clips": "NoSuchMove"}])",
             R"("phases": [{"clips": "KickCombo01", "clipRange": [0.5, 1],
                            "impacts": [{"mark": "low", "with": "RightFoot", "target": "LeftThigh", "effect": "kick"}]}])",
         }) {
        // Completes the fragment to a whole document with a single interaction, so that the
        // refusal is due to the fragment.
        const std::string text = R"({"formation": {}, "interactions": [{"name": "Move", )" + profile + "}]}";
        EXPECT_THROW(PairedInteractionLibrary{DataNode::Parse("test", text)}, FormatError) << profile;
    }
}

TEST(PairedRules, TheLastImpactIsTheLatestWithinItsOwnActorsRange) {
    const auto impact = [](PairedActor source, float time) {
        PairedImpact blow;
        blow.sourceActor = source;
        blow.contactTime = time;
        return blow;
    };
    Profile profile;
    profile.phases.resize(3);
    profile.phases[0].impacts = {impact(PairedActor::Initiator, 1.0f)};
    profile.phases[1].animations.partner.clipRange = {0.0f, 0.5f};
    profile.phases[1].impacts = {impact(PairedActor::Partner, 0.375f), impact(PairedActor::Initiator, 0.7f)};
    // Contact times are compared as shares of the source actor's own clip range. The partner's
    // 0.375 in a range of 0 to 0.5 is 0.75 of the way through and beats the initiator's 0.7,
    // though it is the smaller number. Phase 0's impact at 1.0 loses for being in an earlier
    // phase, and phase 2 has none.
    EXPECT_EQ(PairedRules::FindLastImpact(profile), (PairedImpactIndex{1, 0}));

    profile.phases[1].impacts[1].contactTime = 0.75f;
    EXPECT_EQ(PairedRules::FindLastImpact(profile), (PairedImpactIndex{1, 1})) << "a tie goes to the later in the list";
}

TEST(PairedContact, WeightEasesInHoldsAndEasesOut) {
    PairedIKContact contact;
    contact.startTime = 0.2f;
    contact.fullWeightTime = 0.4f;
    contact.releaseTime = 0.6f;
    contact.endTime = 0.8f;
    for (const auto& [time, weight] :
         {std::pair{0.1f, 0.0f}, {0.25f, 0.15625f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.7f, 0.5f}, {0.9f, 0.0f}}) {
        // The ramps are smoothed, not straight: at 0.25 a quarter of the way in is done, and 3 *
        // 0.25² - 2 * 0.25³ gives 0.15625.
        EXPECT_NEAR(contact.EvaluateWeight(time), weight, 1e-5f) << time;
    }
    // A ramp without length must give full weight at its instant, with no division by zero.
    contact.startTime = contact.fullWeightTime;
    EXPECT_EQ(contact.EvaluateWeight(0.4f), 1.0f);
}

TEST(PairedContact, AGuideOnTheLimbsLineKeepsItsPresentBend) {
    // The limb runs straight down from height 1 to 0.2, with the joint 0.3 out along z. The guide
    // lies toward +x, so the joint swings round the line to (0.3, 0.6, 0), at the same height and
    // as far out as before.
    BendGuide leg{
        .start = {0, 1, 0}, .joint = {0, 0.6f, 0.3f}, .end = {0, 0.2f, 0}, .endGoal = {0, 0.2f, 0}, .guide = {2, 0, 0}};
    EXPECT_LT(glm::distance(leg.Run().value(), Vec3(0.3f, 0.6f, 0.0f)), 1e-4f);

    // A guide on the line itself points to no side, so the joint stays where it is.
    leg.guide = {0.0f, 0.5f, 0.0f};
    EXPECT_LT(glm::distance(leg.Run().value(), leg.joint), 1e-4f);

    // With the joint on the line as well, nothing gives a direction, and the answer is empty
    // instead of an arbitrary bend.
    leg.joint.z = 0.0f;
    EXPECT_FALSE(leg.Run());
}

} // namespace
} // namespace Varkos::Fighter
