#include "base/log.h"
#include "base/temp_folder.h"
#include "stress/steady_play.h"
#include "stress/trial.h"
#include "stress/trials.h"

#include <csignal>

#include <sys/resource.h>

namespace Kestrava::Stress {
namespace {

using Playtest::PlayedGame;

/// While it lives, every write fails part of the way through, as on a disk that fills up. It needs no privileges.
class FullDisk {
public:
    FullDisk() {
        constexpr rlim_t BytesThatFit = 512;
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit tight{BytesThatFit, _usual.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

/// Does each thing that writes to the disk.
void PlayOn(PlayedGame& game) {
    GiftALevel(game.Root().State(), Core::SkillType::Striking);
    game.Root().Settings().SetMusicVolume(0.5f);
    game.Root().Settings().SetSfxVolume(0.5f);
    Settings::Loc::SetLanguage("ru");
    game.StayAway(3600);
    FinishAFight(game);
}

} // namespace

std::string FullDiskTrial(std::int64_t seed) {
    const TempFolder folder;
    const Playtest::PlayOptions options{.dataPath = folder.Path(), .seed = seed, .startUtc = StartUtc};
    std::optional<PlayedGame> game(options);
    const std::string oldSave = ReadFile(folder / "preferences.json");

    const LogCapture log;
    {
        const FullDisk fullDisk;
        PlayOn(*game);
        game->Quit();
        game.emplace(options);
        PlayOn(*game);
    }
    Require(log.Contains("[Save] Write failed"), "The failure was not logged.");
    Require(ReadFile(folder / "preferences.json") == oldSave, "The old save was changed.");

    const int levels = game->Root().State().TotalSkillLevels();
    game->Quit();
    game.emplace(options);
    Require(game->Root().State().TotalSkillLevels() == levels, "The game did not save once there was room again.");
    return fmt::format("{} failed writes logged; the old save stayed whole", log.Problems().size());
}

} // namespace Kestrava::Stress
