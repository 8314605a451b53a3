/*
 * Loads the fighters' skeleton, clips and animator controllers from assets and shares one copy of
 * each among all fighters. Each shared getter builds its object on the first call, and the
 * controllers ask for the clips as they are parsed, so callers need no set order of loading.
 */
#include "presentation/fighter/motion/fighter_motion.h"

#include "base/assets.h"
#include "platform/scene/game_object.h"

namespace Varkos::Fighter {
namespace {

using namespace Kestrava::Engine;
using Kestrava::ReadAsset;

constexpr std::string_view SculptAsset = "fighter/sculpt.json";
constexpr std::string_view StrikerAsset = "fighter/fighter.animator";
constexpr std::string_view WrestlerAsset = "fighter/wrestler.animator";

} // namespace

ClipLibrary LoadFighterClips() {
    std::vector<ClipSource> sources;
    for (const std::string& name : Kestrava::ListAssets("fighter", ".clips")) {
        sources.push_back({name, ReadAsset(name)});
    }
    return ClipLibrary(sources);
}

const Skeleton& FighterSkeleton() {
    static const auto skeleton = Skeleton::FromSculpt(ReadAsset(SculptAsset), SculptAsset);
    return skeleton;
}

const ClipLibrary& FighterClips() {
    // If loading throws, the static stays unset and the next call tries again.
    static const ClipLibrary clips = LoadFighterClips();
    return clips;
}

const AnimationClip& FighterClip(std::string_view name) {
    return FighterClips().Get(name);
}

const AnimatorController& StrikerController() {
    // The clips are complete before this controller is, so they are also destroyed after it.
    static const auto controller = AnimatorController::Parse(StrikerAsset, ReadAsset(StrikerAsset), FighterClips());
    return controller;
}

const AnimatorController& WrestlerController() {
    // Parsing the override needs the striker's controller, which this call builds first if nobody
    // has used it yet.
    static const auto controller =
        StrikerController().ParseOverride(WrestlerAsset, ReadAsset(WrestlerAsset), FighterClips());
    return controller;
}

Animator& AddFighterAnimator(GameObject& model) {
    return model.AddComponent<Animator>(model, FighterSkeleton(), StrikerController());
}

} // namespace Varkos::Fighter
