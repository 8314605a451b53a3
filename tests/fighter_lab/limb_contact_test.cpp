#include "fighter_lab/checks/limb_contact.h"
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

} // namespace
} // namespace Kestrava::Lab
