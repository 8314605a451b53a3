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
void Install(const TempFolder& folder, int arena) {
    if (arena == 1)
        return;
    App::FilePreferences preferences(folder / "preferences.json");
    preferences.SetString(Core::SaveService::DefaultKey,
                          Core::ToJson({.schemaVersion = 1, .career = {.arenaIndex = arena}}));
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
    const int& fightsTotal = game.Root().Save().Data().counters.fightsTotal;
    const int fightsBefore = fightsTotal;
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
    return fightsTotal - fightsBefore;
}

} // namespace

std::string MonkeyTrial(int actions, std::int64_t seed, bool verbose) {
    Random rng(seed);
    std::optional<TempFolder> folder;
    int fights = 0;
    for (int session = 0, done = 0; done < actions; ++session) {
        if (session % SessionsPerInstall == 0)
            Install(folder.emplace(), StartArenas[(seed - 1 + session / SessionsPerInstall) % StartArenas.size()]);
        const int share = std::min(ActionsPerSession, actions - done);
        fights += PlaySession({.dataPath = folder->Path(), .seed = rng.Next(), .startUtc = StartUtc}, share, verbose);
        done += share;
        Log::Info("{} actions done", done);
    }
    return fmt::format("{} actions over {} fights", actions, fights);
}

} // namespace Kestrava::Stress
