/*
 * Plays two authored clips against each other, one on each fighter of a sparring pair. Parsing
 * fills the shared ClipArguments; the action then hands Show a staging that builds a Rehearsal,
 * whose every Advance moves both clips to the new time. The right clip is shifted when one clip
 * marks a contact and the other a response, so that the two marks coincide.
 */
#include "fighter_lab/commands.h"
#include "fighter_lab/show/show.h"
#include "platform/animation/animation_graph.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "presentation/fighter/motion/fighter_motion.h"
#include "presentation/fighter/sparring.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

#include <CLI/CLI.hpp>

namespace Kestrava::Lab {
namespace {

using Engine::AnimationClip;
using Varkos::Fighter::FighterAttackController;
using Varkos::Fighter::FighterClips;

struct ClipArguments {
    std::string left;
    std::string right = "IdleStriker";
    ShowOptions show;
};

/// One fighter, who shows a clip as it was authored: no aiming and no physics.
class Performer {
public:
    Performer(const FighterAttackController& fighter, const FighterAttackController& partner, const AnimationClip& clip)
        : _graph(*fighter.Parts().animator, clip.Name()) {
        // The graph keeps only a pointer, so the clip must outlive the performer.
        _graph.clip.clip = &clip;
        _graph.weights = {.clip = 1.0f, .controller = 0.0f};
        fighter.Parts().animator->applyRootMotion = true;
        fighter.Parts().animator->SetPartner(partner.Parts().animator.Get());
        // The blend time is cleared before the mode changes, so that the switch to kinematic has
        // no time to blend over.
        fighter.Parts().puppet->SetBlendTime(0.0f);
        fighter.Parts().puppet->SetMode(Engine::RagdollMode::Kinematic);
    }

    void Seek(float seconds) { _graph.clip.seconds = seconds; }

private:
    Engine::AnimationGraph _graph;
};

/// How much later the second clip must start for a defence's response to meet a strike's contact.
float DelayToMeet(const AnimationClip& first, const AnimationClip& second) {
    // A contact at 0.5 s and a response at 0.3 s give 0.2, so the right clip starts 0.2 s late;
    // with the marks swapped between the clips it is -0.2, and the right clip starts first.
    if (first.HasMark("contact") && second.HasMark("response"))
        return first.Mark("contact") - second.Mark("response");
    if (first.HasMark("response") && second.HasMark("contact"))
        return first.Mark("response") - second.Mark("contact");
    return 0.0f;
}

class Rehearsal {
public:
    // Time begins with the earlier clip, at -0.2 for a delay of -0.2, and ends with the later one.
    // A right clip that loops has no end of its own, so the left clip's length decides.
    Rehearsal(Engine::Scene& scene, const AnimationClip& left, const AnimationClip& right)
        : _sparring(scene), _left(_sparring.Left(), _sparring.Right(), left),
          _right(_sparring.Right(), _sparring.Left(), right), _rightDelay(DelayToMeet(left, right)),
          _seconds(std::min(0.0f, _rightDelay)),
          _end(std::max(left.Length(), right.Loops() ? 0.0f : _rightDelay + right.Length())) {}

    bool Advance() {
        _seconds += _sparring.GetScene().GetTime().Delta();
        _left.Seek(_seconds);
        _right.Seek(_seconds - _rightDelay);
        return _seconds <= _end;
    }

private:
    Varkos::Fighter::Sparring _sparring;
    Performer _left;
    Performer _right;
    // Must stay declared above the two members below, whose initialisers read it.
    float _rightDelay;
    float _seconds; ///< In the left fighter's clip.
    float _end;
};

// CLI11 takes an empty answer as valid and any other text as the error message.
std::string CheckClipName(const std::string& name) {
    return FighterClips().Find(name) ? "" : "there is no clip '" + name + "' under assets/fighter";
}

} // namespace

Action DefineClipCommand(CLI::App& command) {
    // Shared, because the options write to it during parsing, after this function has returned,
    // and the action reads it later still.
    const auto arguments = std::make_shared<ClipArguments>();
    command.add_option("left", arguments->left, "The left fighter's clip")->required()->check(CheckClipName);
    command.add_option("right", arguments->right, "The right fighter's clip; a defence is timed to meet a strike")
        ->check(CheckClipName);
    AddShowOptions(command, arguments->show);
    return [=] {
        Show(arguments->show, [=](Engine::Scene& scene) -> Act {
            const auto rehearsal = std::make_shared<Rehearsal>(scene, FighterClips().Get(arguments->left),
                                                               FighterClips().Get(arguments->right));
            return [rehearsal] { return rehearsal->Advance(); };
        });
        return 0;
    };
}

} // namespace Kestrava::Lab
