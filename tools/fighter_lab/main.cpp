/*
 * Builds the command line from a table of subcommands and runs the one that was chosen. Each
 * entry's function declares its arguments before parsing and returns an action, which is kept
 * under the subcommand's address until parsing has shown which is wanted.
 */
#include "base/command_line.h"
#include "fighter_lab/commands.h"

#include <map>

namespace {

using namespace Kestrava::Lab;

struct Command {
    const char* name;
    const char* description;
    Action (*define)(CLI::App&);
};

constexpr Command Commands[] = {
    {"clip", "Shows clips as they are authored, without aiming or physics", DefineClipCommand},
    {"strike", "Shows one strike with one outcome", DefineStrikeCommand},
    {"check", "Plays and measures every case of a suite, one JSON line each", DefineCheckCommand},
    {"interaction", "Plays a chain of paired interactions", DefineInteractionCommand},
    {"durations", "Measures every action, and prints assets/fighter/durations.csv", DefineDurationsCommand},
    {"looks", "Shows one arena after another, each with another opponent", DefineLooksCommand},
};

} // namespace

int main(int argc, char** argv) {
    CLI::App program("The fighters' workbench: two fighters, no game.", "kestrava-lab");
    program.require_subcommand(1);
    std::map<const CLI::App*, Action> actions;
    for (const Command& command : Commands) {
        CLI::App* subcommand = program.add_subcommand(command.name, command.description);
        actions[subcommand] = command.define(*subcommand);
    }
    // Exactly one subcommand is required, so front() has something to return, and the loop above
    // has stored an action for it.
    return Kestrava::RunProgram(program, argc, argv, [&] { return actions.at(program.get_subcommands().front())(); });
}
