/*
 * Turns the command line into one trial and runs it. The parser fills the local variables it is
 * bound to, whose initial values serve as the defaults, and the lambda reads them when it runs. A
 * trial answers with a summary, which is printed as passed; a broken promise throws and so skips
 * that line.
 */
#include "base/command_line.h"
#include "stress/trials.h"

using namespace Kestrava;
using namespace Kestrava::Stress;

int main(int argc, char** argv) {
    CLI::App program("Tries to break the game. Each trial's default is its full size.", "kestrava-stress");
    // Has to come before the subcommands are added, since each copies these settings from its
    // parent when it is made. Falling through lets --seed stand after the trial's name as well.
    program.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    std::int64_t seed = 1;
    program.add_option("--seed", seed, "Seeds all that is random");

    int kills = 200;
    CLI::App* kill = program.add_subcommand("kill", "Kills the game while it buys and saves");
    kill->add_option("KILLS", kills)->check(CLI::PositiveNumber);

    std::string fileSystem;
    CLI::App* fullDisk = program.add_subcommand("full-disk", "Plays while nothing can be written");
    fullDisk
        ->add_option("--fill", fileSystem,
                     "Plays on the small file system that holds this folder, and fills it, in place of limiting the "
                     "size of files")
        ->check(CLI::ExistingDirectory);

    int rounds = 100;
    CLI::App* clock = program.add_subcommand("clock", "Moves the clock and the time zone back and forth");
    clock->add_option("ROUNDS", rounds)->check(CLI::PositiveNumber);

    MonkeyOptions antics;
    CLI::App* monkey = program.add_subcommand("monkey", "Taps, drags, leaves and sets the clock at random");
    monkey->add_option("ACTIONS", antics.actions)->check(CLI::PositiveNumber);
    monkey->add_option("--save", antics.savePath, "A save document to begin with")->check(CLI::ExistingFile);
    monkey->add_flag("--verbose", antics.verbose, "Names each action");

    int fights = 1000;
    // MemoryTrial wants fewer warm-up fights than fights, which the checks on the single numbers
    // do not cover: "memory 50" with this default throws.
    int warmUpFights = 50;
    CLI::App* memory = program.add_subcommand("memory", "Watches the memory over many fights");
    memory->add_option("FIGHTS", fights)->check(CLI::PositiveNumber);
    memory->add_option("--warm-up", warmUpFights, "The fights before the first measure")->check(CLI::PositiveNumber);

    return RunProgram(program, argc, argv, [&] {
        // A subcommand is true once it was parsed, and exactly one is required, so the last branch
        // can only mean memory.
        const std::string outcome = *kill       ? KillTrial(kills, seed)
                                    : *fullDisk ? FullDiskTrial(seed, fileSystem)
                                    : *clock    ? ClockTrial(rounds, seed)
                                    : *monkey   ? MonkeyTrial(antics, seed)
                                                : MemoryTrial(fights, warmUpFights, seed);
        std::printf("Passed: %s.\n", outcome.c_str());
        return 0;
    });
}
