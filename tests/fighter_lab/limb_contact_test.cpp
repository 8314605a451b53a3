#include "fighter_lab/checks/limb_contact.h"
#include "platform/animation/clip/animation_clip.h"
#include "presentation/fighter/paired/data/paired_interaction_library.h"
#include "presentation/fighter/paired/fighter_interaction_id.h"

#include <gtest/gtest.h>

namespace Kestrava::Lab {
namespace {

using Engine::HumanBone;
using Varkos::Fighter::FighterInteractionId;
using Varkos::Fighter::PairedActor;

const Varkos::Fighter::FighterPairedInteractionProfile& Interaction(FighterInteractionId id) {
    return *Varkos::Fighter::FighterInteractions().Interactions()[static_cast<int>(id)];
}

// A paired blow lets its own limb into the part of the body that it lands on, as a strike does, and nothing else: the
// check must still see a body driven through the other where no blow is meant.
TEST(PairedBlowContact, OnlyTheBlowsLimbOnItsTargetIsMeant) {
    struct Case {
        FighterInteractionId interaction;
        HumanBone striking;
        PairedActor source;
        HumanBone struck;
        bool meant;
    };
    using enum FighterInteractionId;
    using enum HumanBone;
    const Case cases[] = {
        {KickCombo01, RightFoot, PairedActor::Initiator, Head, true},
        {KickCombo01, RightToes, PairedActor::Initiator, LeftUpperLeg, true},
        {KickCombo01, RightFoot, PairedActor::Partner, Head, false},
        {KickCombo01, RightFoot, PairedActor::Initiator, Chest, false},
        {Grab3KneesToRibs, LeftUpperLeg, PairedActor::Initiator, Spine, true},
        {JumpingDownwardElbow, RightUpperArm, PairedActor::Initiator, Head, true},
        {JumpingDownwardElbow, LeftUpperArm, PairedActor::Initiator, Head, false},
        {FullMountBottomLeftPunch, LeftHand, PairedActor::Partner, Head, true},
        {FullMountBottomLeftPunch, LeftHand, PairedActor::Initiator, Head, false},
        {FullMountTakedown, Hips, PairedActor::Initiator, LeftUpperLeg, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPairedBlow(Interaction(c.interaction), c.striking, c.source, c.struck), c.meant)
            << Interaction(c.interaction).name << " " << Engine::NameOf(c.striking) << " on "
            << Engine::NameOf(c.struck);
    }
}

// A limb that a phase holds on the other body may touch the part that it holds, and only while the hold has weight: the
// push-off's soles on the top man's thighs as they lift him, not before, not on his hips, and not his own feet.
TEST(PairedHoldContact, OnlyTheHeldLimbOnItsTargetWhileItHolds) {
    struct Case {
        float seconds;
        HumanBone own;
        PairedActor source;
        HumanBone other;
        bool meant;
    };
    using enum HumanBone;
    const Case cases[] = {
        {0.7f, RightFoot, PairedActor::Partner, LeftUpperLeg, true},
        {0.7f, LeftLowerLeg, PairedActor::Partner, RightUpperLeg, true},
        {0.7f, RightFoot, PairedActor::Partner, RightUpperLeg, false},
        {0.7f, RightFoot, PairedActor::Partner, Hips, false},
        {0.7f, RightFoot, PairedActor::Initiator, LeftUpperLeg, false},
        {0.1f, RightFoot, PairedActor::Partner, LeftUpperLeg, false},
        {1.5f, RightFoot, PairedActor::Partner, LeftUpperLeg, false},
    };
    const Varkos::Fighter::PairedInteractionPhase& pushOff =
        Interaction(FighterInteractionId::FullMountPushOff).phases[0];
    const float length = pushOff.animations[PairedActor::Partner].clip->Length();
    for (const Case& c : cases) {
        EXPECT_EQ(IsPairedHold(pushOff, c.source, c.seconds / length, c.own, c.other), c.meant)
            << c.seconds << " s " << Engine::NameOf(c.own) << " on " << Engine::NameOf(c.other);
    }
}

} // namespace
} // namespace Kestrava::Lab
