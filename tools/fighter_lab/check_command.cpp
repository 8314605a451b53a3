#include "base/command_line.h"
#include "fighter_lab/checks/interaction_check.h"
#include "fighter_lab/checks/strike_check.h"
#include "fighter_lab/commands.h"

namespace Kestrava::Lab {

Action DefineCheckCommand(CLI::App& command) {
    const auto suite = std::make_shared<std::string>();
    command.add_option("suite", *suite, "What to play")->required()->check(CLI::IsMember({"strikes", "interactions"}));
    return [suite] {
        bool allOk = true;
        const auto check = *suite == "strikes" ? CheckStrikes : CheckInteractions;
        check([&](const CaseReport& report) {
            std::puts(report.ToJsonLine().c_str());
            allOk = allOk && report.IsOk();
        });
        return allOk ? 0 : ExitFailure;
    };
}

} // namespace Kestrava::Lab
