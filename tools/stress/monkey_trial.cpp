#include "app/file_preferences.h"
#include "base/log.h"
#include "base/temp_folder.h"
#include "core/save/save_json.h"
#include "stress/monkey.h"
#include "stress/steady_play.h"
#include "stress/trial.h"
#include "stress/trials.h"

#include <array>
#include <cmath>

namespace Kestrava::Stress {
namespace {

using Playtest::PlayedGame;

constexpr int ActionsPerSession = 2500;
constexpr int SessionsPerInstall = 2;
constexpr int ActionsPerModalCheck = 250;
/// Installs begin in these arenas by turns: the monkey alone would hardly get past the locks of the first.
constexpr std::array StartArenas{3, 1, 12, 2, 60};

/// A save of the first layout needs nothing but its arena: the migrations fill in a fighter who belongs there.
std::string UsualSave(std::uint64_t turn) {
    const int arena = StartArenas[turn % StartArenas.size()];
    return arena == 1 ? "" : Core::ToJson({.schemaVersion = 1, .career = {.arenaIndex = arena}});
}

void Install(const TempFolder& folder, std::string_view save) {
    App::FilePreferences preferences(folder / "preferences.json");
    preferences.SetString(Core::SaveService::DefaultKey, save);
    preferences.Flush();
}

void CheckSoundness(const Core::GameState& state) {
    Require(std::isfinite(state.Cash()) && state.Cash() >= 0 && state.Gems() >= 0, "The wallet holds {} and {} gems.",
            state.Cash(), state.Gems());
    Require(Log::ProblemCount() == 0, "The game has logged a problem.");
}

/// Answers how many fights were finished.
int PlaySession(const Playtest::PlayOptions& options, int actions, bool verbose) {
    PlayedGame game(options);
    int fights = 0;
    const Subscription count = game.Root().Machine().OnFightFinished.Subscribe([&](auto&&...) { ++fights; });
    Monkey monkey(game, options.seed, verbose);
    for (int action = 1; action <= actions; ++action) {
        monkey.DoSomething();
        if (action % ActionsPerModalCheck == 0 || action == actions)
            monkey.CloseEveryModal();
        CheckSoundness(game.Root().State());
    }
    FinishAFight(game);
    CheckSoundness(game.Root().State());
    game.Quit();
    return fights;
}

} // namespace

std::string MonkeyTrial(const MonkeyOptions& options, std::int64_t seed) {
    Random rng(seed);
    std::optional<TempFolder> folder;
    // In unsigned arithmetic, which wraps, so that the lowest seed is as good as any.
    std::uint64_t turn = static_cast<std::uint64_t>(seed) - 1;
    int fights = 0;
    for (int session = 0, done = 0; done < options.actions; ++session) {
        if (session % SessionsPerInstall == 0)
            Install(folder.emplace(), options.savePath.empty() ? UsualSave(turn++) : ReadFile(options.savePath));
        const int actions = std::min(ActionsPerSession, options.actions - done);
        fights += PlaySession({.dataPath = folder->Path(), .seed = rng.Next(), .startUtc = StartUtc}, actions,
                              options.verbose);
        done += actions;
        Log::Info("{} actions done", done);
    }
    return fmt::format("{} actions over {} fights", options.actions, fights);
}

} // namespace Kestrava::Stress
