#pragma once

#include "platform/animation/animator.h"
#include "platform/animation/clip/clip_library.h"

namespace Varkos::Fighter {

/// Reads every clip under `assets/fighter/` afresh.
Kestrava::Engine::ClipLibrary LoadFighterClips();

// What all fighters share is read from the assets on first use and kept for the life of the program.

const Kestrava::Engine::Skeleton& FighterSkeleton();

const Kestrava::Engine::ClipLibrary& FighterClips();

/// One of the fighter's clips; an ArgumentError when there is none of that name.
const Kestrava::Engine::AnimationClip& FighterClip(std::string_view name);

const Kestrava::Engine::AnimatorController& StrikerController();

/// Overrides the striker's controller with a lower, squarer idle.
const Kestrava::Engine::AnimatorController& WrestlerController();

/// Gives a model object the fighter's bones and an animator that runs the striker's controller.
Kestrava::Engine::Animator& AddFighterAnimator(Kestrava::Engine::GameObject& model);

} // namespace Varkos::Fighter
