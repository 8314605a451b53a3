/*
 * A command line tool with two subcommands: one plays simulated careers and reports their pacing,
 * the other computes win chances from formulas alone. The Add functions bind options to plain
 * structs, parsing fills these, and Run or Gates turns one of them into a finished text. Deliver
 * then writes that text to a file or to standard output, while progress goes to standard error so
 * that it can't mix with the report.
 */
#include "balance_sim/report/fast_gate_report.h"
#include "balance_sim/report/run_report.h"
#include "balance_sim/sim_runner.h"
#include "base/assets.h"
#include "base/command_line.h"
#include "base/files.h"
#include "base/number_text.h"
#include <fmt/core.h>
#include <map>
#include <thread>
#include <unistd.h>

using namespace Kestrava;
using namespace Kestrava::BalanceSim;

namespace {

// The keys are also the values that --profile accepts, so an entry added here can be chosen at
// once, and the lookup in Run finds whatever the option check let through.
const std::map<std::string, SimProfile> Profiles{
    {"default", {}},
    {"observed", SimProfile::Observed()},
    {"weak", SimProfile::Weak()},
    {"skills-only", SimProfile::SkillsOnly()},
};

// Text that doesn't parse counts as -1, so one comparison refuses both "abc" and "-3", while "0"
// passes.
const CLI::Validator NotNegative(
    [](const std::string& text) {
        return ParseDouble(text).value_or(-1) >= 0 ? "" : "expected a number from 0 up, not '" + text + "'";
    },
    "");

struct RunOptions {
    std::string profile = "default";
    int seeds = 8;
    int firstSeed = 1;
    double hours = 20;
    // Left unset, a career runs for the given hours. Once set, the board count is the goal and the
    // hours become the cap.
    std::optional<int> boards;
    bool sequential = false;
    std::optional<std::string> rostersPath;
    std::optional<std::string> cardsPath;
};

struct GateOptions {
    // Boards count from 0, so the number of boards is one more than the highest index.
    int boards = Core::GameConfig::SupportedGlobalBoardMax + 1;
    double ratio = 1;
    bool markdown = false;
};

CLI::App* AddRunCommand(CLI::App& program, RunOptions& options) {
    CLI::App* run = program.add_subcommand("run", "Play the game with a bot and report each board's pacing as JSON");
    run->add_option("--profile", options.profile, "The kind of player")->check(CLI::IsMember(Profiles));
    run->add_option("--seeds", options.seeds, "How many careers to play")->check(NotNegative);
    run->add_option("--first-seed", options.firstSeed, "The seed of the first career");
    run->add_option("--hours", options.hours, "Active hours of each career; the cap with --boards")->check(NotNegative);
    run->add_option("--boards", options.boards, "Stop a career after this many boards")->check(NotNegative);
    run->add_flag("--sequential", options.sequential, "Use one thread");
    run->add_option("--rosters", options.rostersPath, "A roster CSV in place of the game's");
    run->add_option("--cards", options.cardsPath, "A card CSV in place of the game's");
    return run;
}

CLI::App* AddGatesCommand(CLI::App& program, GateOptions& options) {
    CLI::App* gates = program.add_subcommand("gates", "Compute the win chance at every rung of every board");
    gates->add_option("--boards", options.boards, "How many boards")->check(NotNegative);
    gates->add_option("--ratio", options.ratio, "The player's power over the expected power")->check(NotNegative);
    gates->add_flag("--markdown", options.markdown, "Write a Markdown table in place of JSON");
    return gates;
}

// Each table falls back by itself, so a custom roster file can be combined with the game's own
// cards.
SimData ReadData(const RunOptions& options) {
    return {options.rostersPath ? ReadFile(*options.rostersPath) : ReadAsset(SimData::RostersAsset),
            options.cardsPath ? ReadFile(*options.cardsPath) : ReadAsset(SimData::CardsAsset)};
}

std::string Run(const RunOptions& options) {
    SimRunner runner{
        .profile = Profiles.at(options.profile),
        .data = ReadData(options),
        .seeds = options.seeds,
        .firstSeed = options.firstSeed,
        .activeHours = options.hours,
        .targetBoards = options.boards,
        .workers = options.sequential ? 1 : std::thread::hardware_concurrency(),
    };
    // The carriage return redraws one line in place, which only helps on a terminal, so redirected
    // output gets no progress. The line break comes with the last seed.
    if (isatty(STDERR_FILENO)) {
        runner.onSeedDone = [&](int done) {
            fmt::print(stderr, "\rSeeds played: {}/{}{}", done, options.seeds, done == options.seeds ? "\n" : "");
        };
    }
    return RunReport::ToJson(runner.Run(), runner.profile) + "\n";
}

std::string Gates(const GateOptions& options) {
    const auto rows = FastGateReport::Build(options.boards, options.ratio);
    // Only the JSON needs a line break added, as each Markdown row already ends with one.
    return options.markdown ? FastGateReport::ToMarkdown(rows) : FastGateReport::ToJson(rows) + "\n";
}

void Deliver(const std::string& report, const std::optional<std::string>& path) {
    if (path) {
        WriteFile(*path, report);
    } else if (std::fputs(report.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        ThrowFileError("write", "standard output");
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program("Kestrava's balance simulator: how fast does a player get through the career?",
                     "kestrava-balance");
    program.require_subcommand(1);
    // Has to come before the subcommands are added, because they inherit these defaults when they
    // are created. It makes the help text show the initial values of the option structs.
    program.option_defaults()->always_capture_default();

    RunOptions runOptions;
    GateOptions gateOptions;
    std::optional<std::string> outPath;
    CLI::App* run = AddRunCommand(program, runOptions);
    // Both commands can share one path variable because exactly one subcommand is accepted per
    // call.
    for (CLI::App* command : {run, AddGatesCommand(program, gateOptions)}) {
        command->add_option("--out", outPath, "Write the report to this file");
    }

    return RunProgram(program, argc, argv, [&] {
        Deliver(run->parsed() ? Run(runOptions) : Gates(gateOptions), outPath);
        return 0;
    });
}
