/*
 * Defines the command that plays one of three check suites, prints a JSON line as each case is
 * reported and turns the outcome into an exit code. Setup only binds the options; the suite is
 * chosen when the returned action runs, after parsing.
 */
#include "base/command_line.h"
#include "fighter_lab/checks/interaction_check.h"
#include "fighter_lab/checks/stage_check.h"
#include "fighter_lab/checks/strike_check.h"
#include "fighter_lab/commands.h"

namespace Kestrava::Lab {

Action DefineCheckCommand(CLI::App& command) {
    struct Arguments {
        std::string suite;
        Varkos::Fighter::SparringSizes sizes;
    };
    // The options write into this block and the action reads it after this function has returned,
    // so the action shares its ownership.
    const auto arguments = std::make_shared<Arguments>();
    command.add_option("suite", arguments->suite, "What to play")
        ->required()
        ->check(CLI::IsMember({"strikes", "interactions", "stage"}));
    AddSizesOption(command, arguments->sizes);
    return [arguments, &command] {
        // The sizes hold a value even when the option is absent, so only the count tells the two
        // apart.
        const bool sized = command.count("--sizes") > 0;
        bool allOk = true;
        const auto check = arguments->suite == "strikes"        ? CheckStrikes
                           : arguments->suite == "interactions" ? CheckInteractions
                                                                : CheckStage;
        check(sized ? std::optional(arguments->sizes) : std::nullopt, [&](const CaseReport& report) {
            std::puts(report.ToJsonLine().c_str());
            // Open bounds are printed but do not affect the exit code.
            allOk = allOk && report.problems.empty();
        });
        return allOk ? 0 : ExitFailure;
    };
}

} // namespace Kestrava::Lab
