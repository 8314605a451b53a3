/*
 * Reads the options, then plays a script from a file or from standard input against an off-screen
 * game. The exit code is a failure when anything was logged as a problem, even if every command
 * succeeded.
 */
#include "app/screen_size.h"
#include "base/command_line.h"
#include "base/files.h"
#include "base/log.h"
#include "base/temp_folder.h"
#include "playtest/script.h"

#include <fstream>
#include <iostream>

using namespace Kestrava;
using namespace Kestrava::Playtest;

namespace {

constexpr std::int64_t LatestStartUtc = 253'402'300'799; // The end of the year 9999.

// The inner block destroys the game before the problems are counted, so those logged while it
// shuts down count too. A command that fails throws past Quit.
int Play(const PlayOptions& options, std::istream& lines) {
    {
        PlayedGame game(options);
        Script(game, std::cout).Run(lines);
        game.Quit();
    }
    return Log::ProblemCount() == 0 ? 0 : ExitFailure;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program("Plays the game off screen, on a virtual clock, by a script.", "kestrava-playtest");
    // Asked before a PlayedGame exists, while this function still answers with the device's clock.
    PlayOptions options{.startUtc = Core::TimeUtil::UtcNowSeconds()};
    std::string size = "540x1170";
    std::string scriptPath;
    program.add_option("--data-dir", options.dataPath, "Where the save lives (default: a new game, not kept)")
        ->type_name("DIR");
    program.add_option("--size", size, "The screen's size")
        ->type_name("WxH")
        ->check(App::CheckScreenSize)
        ->capture_default_str();
    program.add_option("--seed", options.seed, "Seeds all that is random")->capture_default_str();
    program.add_option("--start-utc", options.startUtc, "The clock at the start, in Unix seconds (default: now)")
        ->check(CLI::Range(std::int64_t{1}, LatestStartUtc).description(""));
    program.add_option("SCRIPT", scriptPath, "The commands (default: standard input)")->check(CLI::ExistingFile);
    program.footer(Script::Help());

    return RunProgram(program, argc, argv, [&] {
        // A playtest must never touch the player's own save by accident.
        std::optional<TempFolder> scratch;
        // The folder is declared outside this branch so that it outlives the game played in it.
        if (options.dataPath.empty())
            options.dataPath = scratch.emplace().Path();
        options.size = *App::ParseScreenSize(size);
        // Without a script path this stream fails to open, which does not matter, as standard
        // input is used instead. Only a path that was given makes the failure an error.
        std::ifstream file(scriptPath);
        if (!scriptPath.empty() && !file)
            ThrowFileError("read", scriptPath);
        return Play(options, scriptPath.empty() ? std::cin : file);
    });
}
