/*
 * Defines the command that shows one strike between two sparring fighters. The parser fills a
 * shared block of arguments, and the returned action later hands its show options and a staging to
 * Show. Each staging builds its own SingleStrike, which starts the attack at once and is then
 * advanced frame by frame.
 */
#include "fighter_lab/arguments.h"
#include "fighter_lab/commands.h"
#include "fighter_lab/show/show.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"
#include "presentation/fighter/strike/fighter_attack_id.h"

#include <CLI/CLI.hpp>

namespace Kestrava::Lab {
namespace {

using namespace Varkos::Fighter;

/// Long enough for the defender to recover from a jab, which is over before he has.
constexpr int FramesAfterStrike = 10;

struct StrikeArguments {
    int index = 0;
    AttackOutcome outcome = AttackOutcome::Hit;
    SparringSizes sizes;
    ShowOptions show;
};

/// The left fighter strikes once. It is over when both are free again, or the right one lies still.
class SingleStrike {
public:
    SingleStrike(Scene& scene, const StrikeArguments& arguments) : _sparring(scene, arguments.sizes) {
        _sparring.Left().PlayAttackByArrayIndex(arguments.index, arguments.outcome);
    }

    bool Advance() {
        const FighterAttackController& defender = _sparring.Right();
        // Asked first, because a defender who lies still ends the act whether or not he could
        // attack again.
        if (defender.Parts().puppet->IsAtRest()) {
            return false;
        }
        const bool bothFree = _sparring.Left().CanAttack() && defender.CanAttack();
        // The count rises only in frames where both are free. The first nine of those answer true,
        // and the tenth, where it reaches 10, answers false.
        return !bothFree || ++_framesAfter < FramesAfterStrike;
    }

private:
    Sparring _sparring;
    int _framesAfter = 0;
};

} // namespace

Action DefineStrikeCommand(CLI::App& command) {
    // Shared, because the parser and the returned action both use it after this function has
    // returned.
    const auto arguments = std::make_shared<StrikeArguments>();
    command.add_option("index", arguments->index, "Place in the strike list")
        ->required()
        ->check(CLI::Range(0, FighterAttackIdCount - 1));
    command.add_option("outcome", arguments->outcome, "How the strike ends")
        ->required()
        ->type_name("NAME")
        ->transform(Choice(NamesOf(AttackOutcome{})));
    AddSizesOption(command, arguments->sizes);
    AddShowOptions(command, arguments->show);
    return [arguments] {
        Show(arguments->show, [&](Scene& scene) -> Act {
            // std::function needs a callable that can be copied; the copies share one strike.
            return [strike = std::make_shared<SingleStrike>(scene, *arguments)] { return strike->Advance(); };
        });
        return 0;
    };
}

} // namespace Kestrava::Lab
