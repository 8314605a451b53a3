#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace Kestrava::Lab {

/// Runs a subcommand whose arguments have been parsed, and answers the exit status.
using Action = std::function<int()>;

// Each of these declares its subcommand's arguments. One file each; main.cpp lists them.

Action DefineClipCommand(CLI::App& command);
Action DefineStrikeCommand(CLI::App& command);
Action DefineCheckCommand(CLI::App& command);
Action DefineInteractionCommand(CLI::App& command);
Action DefineDurationsCommand(CLI::App& command);
Action DefineLooksCommand(CLI::App& command);

} // namespace Kestrava::Lab
