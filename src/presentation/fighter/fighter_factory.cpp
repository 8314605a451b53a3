/*
 * Builds a fighter from the root down: first the placed and sized root, then the model with its
 * bones, body and ragdoll, then the controllers on the root. The controllers come last because
 * they look for the model's parts, as the defence controller's Awake does for the animator and the
 * ragdoll.
 */
#include "presentation/fighter/fighter_factory.h"

#include "platform/animation/ik/full_body_ik.h"
#include "platform/animation/ik/look_at_ik.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/ragdoll/balance_behaviour.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/data/fighter_assets.h"
#include "presentation/fighter/defense/fighter_defense_controller.h"
#include "presentation/fighter/locomotion/fighter_size_controller.h"
#include "presentation/fighter/look_at/fighter_look_at_controller.h"
#include "presentation/fighter/motion/fighter_motion.h"
#include "presentation/fighter/paired/data/paired_interaction_library.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"
#include "presentation/fighter/puppet/fighter_puppet_hit_behaviour.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

namespace Varkos::Fighter {
namespace {

/// Like actors, the fighters look a little downstage of each other, so that both faces can be read.
constexpr Vec3 GlanceTowardCamera{0.0f, 0.0f, -0.45f};

// Answers how long the get-up lasts. The pose is brought up to date between Play and CurrentState,
// so that the length read is the get-up's and not that of the state before it.
float PlayGetUp(Animator& animator, LyingSide side) {
    animator.Play(side == LyingSide::Supine ? "GetUpSupine" : "GetUpProne", 0);
    animator.PoseNow();
    return animator.CurrentState(0).clip->Length();
}

void AddPuppet(GameObject& model, Animator& animator) {
    Ragdoll& puppet = model.AddComponent<Ragdoll>(FighterRagdoll());
    // The callback keeps a reference to the animator, which must live as long as the puppet. Both
    // sit on the model, so they go together.
    puppet.AddBehaviour<BalanceBehaviour>([&animator](LyingSide side) { return PlayGetUp(animator, side); });
    puppet.AddBehaviour<FighterPuppetHitBehaviour>().Activate();
}

void AddModel(GameObject& fighter, FighterCorner corner) {
    GameObject& model = fighter.CreateChild("Model");
    Animator& animator = AddFighterAnimator(model);
    AddFighterBody(model, corner);
    model.AddComponent<FullBodyIk>();
    // The bones take their pose before the ragdoll is added over them.
    animator.PoseNow();
    AddPuppet(model, animator);
}

void AddControllers(GameObject& fighter) {
    fighter.AddComponent<AudioSource>();
    // Goes on ahead of the defence controller, which looks for it on this same object to take and
    // lift the attack lock.
    fighter.AddComponent<FighterAttackController>(&StandardAttackProfile());
    fighter.AddComponent<FighterDefenseController>(&StandardDefenseProfile());
    fighter.AddComponent<LookAtIk>().bias = GlanceTowardCamera;
    fighter.AddComponent<FighterLookAtController>();
    fighter.AddComponent<FighterPairedInteractionController>(FighterInteractions().Interactions(),
                                                             FighterInteractions().Formation());
}

} // namespace

GameObject& CreateFighter(Scene& scene, const FighterSpawn& spawn) {
    GameObject& fighter = scene.CreateObject(spawn.name, spawn.parent);
    // The root is in place before the model is made, so the ragdoll starts where the fighter
    // stands and need not be carried there.
    fighter.GetTransform().SetPosition(spawn.position);
    fighter.GetTransform().SetRotation(spawn.rotation);
    fighter.AddComponent<FighterSizeController>().Configure(spawn.size);
    AddModel(fighter, spawn.corner);
    AddControllers(fighter);
    return fighter;
}

} // namespace Varkos::Fighter
