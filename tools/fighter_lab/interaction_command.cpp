/*
 * Shows one fighter playing a chain of paired interactions on the other. Once the arguments are
 * parsed, a callback rejects a chain that the rules do not allow, before anything is staged. The
 * action then builds an Exchange, whose Advance updates the chain, lets the camera follow, and
 * holds the end for a while. On request it goes on until whoever was finished has got up.
 */
#include "fighter_lab/arguments.h"
#include "fighter_lab/commands.h"
#include "fighter_lab/interaction_chain.h"
#include "fighter_lab/show/show.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "presentation/fighter/sparring.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

#include <CLI/CLI.hpp>

namespace Kestrava::Lab {
namespace {

using namespace Varkos::Fighter;

/// How long the end of the chain is shown, with whoever was finished lying there.
constexpr int FramesAfterChain = 45;
constexpr float CameraCatchUp = 0.1f; ///< The share of its lag that the camera makes up in a frame.

struct InteractionArguments {
    std::vector<int> links;
    FightResult result = FightResult::Hit;
    bool fromRight = false;
    bool getUp = false;
    SparringSizes sizes;
    ShowOptions show;
};

/// One fighter plays a chain of interactions on the other.
class Exchange {
public:
    // The chain keeps a reference to a controller of the sparring's fighter, so the sparring must
    // be declared first and destroyed last.
    Exchange(Scene& scene, const InteractionArguments& arguments)
        : _sparring(scene, arguments.sizes),
          _chain(PairedControllerOf(arguments.fromRight ? _sparring.Right() : _sparring.Left()), arguments.links,
                 arguments.result),
          _getUp(arguments.getUp) {}

    bool Advance() {
        _chain.Update();
        FollowWithCamera();
        // The counter rises only once the chain is done. It then holds the picture for 44 calls,
        // and the 45th falls through to the getting up.
        if (!_chain.IsDone() || ++_framesAfter < FramesAfterChain) {
            return true;
        }
        // When nobody was finished, neither fighter is recovering and the show ends here.
        return _getUp && (HelpUp(_sparring.Left()) || HelpUp(_sparring.Right()));
    }

private:
    /// Takedowns leave the middle of the cage, and the game's camera goes with them.
    void FollowWithCamera() {
        const auto hipsX = [](const FighterAttackController& fighter) {
            return fighter.Parts().animator->Bone(HumanBone::Hips)->Position().x;
        };
        // Aims at the midpoint of the two hips, and only along x. A lag of 0.5 m is made up by
        // 0.05 m in this frame and 0.045 m in the next, so the camera glides after a sudden move.
        const float step = (0.5f * (hipsX(_sparring.Left()) + hipsX(_sparring.Right())) - _cameraShift) * CameraCatchUp;
        _cameraShift += step;
        Transform& camera = Camera::Main(_sparring.GetScene())->GetTransform();
        camera.SetPosition(camera.Position() + WorldRight * step);
    }

    /// True for as long as the fighter is not back on his feet.
    static bool HelpUp(const FighterAttackController& fighter) {
        FighterPairedInteractionController& paired = PairedControllerOf(fighter);
        // Recovery is ordered before it is asked about, so that the answer can be true in this
        // same call.
        if (paired.IsTerminallyDefeated()) {
            paired.RecoverFromKnockout();
        }
        return paired.IsRecovering();
    }

    Sparring _sparring;
    InteractionChain _chain;
    bool _getUp;
    int _framesAfter = 0;
    float _cameraShift = 0.0f;
};

} // namespace

Action DefineInteractionCommand(CLI::App& command) {
    const auto arguments = std::make_shared<InteractionArguments>();
    // The links are one argument split at commas, so that they do not swallow the result that
    // follows: "3,7" gives the links 3 and 7.
    command.add_option("links", arguments->links, "Places in the interaction list, in playing order")
        ->required()
        ->delimiter(',')
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false)
        ->type_name("I,J,K");
    command.add_option("result", arguments->result, "How the last link ends")
        ->required()
        ->type_name("NAME")
        ->transform(Choice(NamesOf(FightResult{})));
    command.add_flag("--right", arguments->fromRight, "The fighter on the right is the initiator");
    command.add_flag("--get-up", arguments->getUp, "Whoever is finished gets up again");
    AddSizesOption(command, arguments->sizes);
    AddShowOptions(command, arguments->show);
    // The check needs both the links and the result, so it cannot hang on either option alone;
    // CLI11 runs the callback after it has read them all.
    command.callback([arguments] {
        if (const std::string obstacle = FindObstacle(arguments->links, arguments->result); !obstacle.empty()) {
            throw CLI::ValidationError("links", obstacle);
        }
    });
    return [arguments] {
        Show(arguments->show, [&](Scene& scene) -> Act {
            return [exchange = std::make_shared<Exchange>(scene, *arguments)] { return exchange->Advance(); };
        });
        return 0;
    };
}

} // namespace Kestrava::Lab
