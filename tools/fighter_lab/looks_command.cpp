/*
 * Shows numbered looks in turn, each an arena together with an opponent's appearance on the
 * right-hand fighter. Parade counts frames and changes the look after every FramesPerLook of them.
 * The number of looks is the number of pictures asked for.
 */
#include "fighter_lab/commands.h"
#include "fighter_lab/show/show.h"
#include "presentation/fighter/sparring.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"
#include "presentation/looks/arena/arena_environment_controller.h"
#include "presentation/looks/fighter_appearance_provider.h"

#include <CLI/CLI.hpp>

namespace Kestrava::Lab {
namespace {

constexpr int FramesPerLook = 60;

/// Shows arena N with the career's Nth opponent, for a second each.
class Parade {
public:
    Parade(Engine::Scene& scene, int first, int count) : _sparring(scene), _first(first), _count(count) {
        Dress(first);
    }

    bool Advance() {
        // Frame 60 brings the second look and frame 120 the third.
        if (++_frame % FramesPerLook == 0)
            Dress(_first + _frame / FramesPerLook);
        // Three looks make an act of 120 frames, so pictures spread evenly over the whole of it,
        // at 0, 60 and 120, show one look each.
        return _frame <= (_count - 1) * FramesPerLook;
    }

private:
    void Dress(int number) {
        constexpr int Ladder = Core::GameConfig::ChampionPosition;
        _sparring.GetScene().FindComponent<ArenaEnvironment::ArenaEnvironmentController>()->ApplyArena(number);
        // Numbers count from 1: the last place of one board is number Ladder, and Ladder + 1 is
        // position 1 on the next.
        _wardrobe.ApplyOpponent(_sparring.Right().GetObject(),
                                {.globalBoard = (number - 1) / Ladder, .position = (number - 1) % Ladder + 1});
    }

    Varkos::Fighter::Sparring _sparring;
    Varkos::Fighter::FighterAppearanceProvider _wardrobe;
    int _first;
    int _count;
    int _frame = 0;
};

} // namespace

Action DefineLooksCommand(CLI::App& command) {
    const auto options = std::make_shared<ShowOptions>();
    const auto first = std::make_shared<int>(1);
    command.add_option("first", *first, "Number of the first arena and opponent")->check(CLI::Range(1, 100000));
    AddShowOptions(command, *options);
    return [=] {
        Show(*options, [=](Engine::Scene& scene) -> Act {
            return [parade = std::make_shared<Parade>(scene, *first, options->frames)] { return parade->Advance(); };
        });
        return 0;
    };
}

} // namespace Kestrava::Lab
