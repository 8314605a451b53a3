#include "base/file_size_limit.h"
#include "base/log.h"
#include "base/temp_folder.h"
#include "meta/shop/offer_analytics_context.h"
#include "platform/storage/file_descriptor.h"
#include "stress/steady_play.h"
#include "stress/trial.h"
#include "stress/trials.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <sys/statvfs.h>

namespace Kestrava::Stress {
namespace {

using Playtest::PlayedGame;

/// A file of this size still fits, so that every write of the save fails part of the way through, though the store's
/// own small record of a purchase is written whole.
constexpr rlim_t BytesThatFit = 512;
constexpr std::string_view GemsSku = "gems_100";
constexpr int GemsBought = 100;

/// While it lives, one file takes all the room that is left on a file system.
class FilledFileSystem {
public:
    /// Filling a large disk would take long and trouble everyone else on it.
    static constexpr std::uint64_t MostRoom = 64 << 20;

    explicit FilledFileSystem(std::string path) : _path(std::move(path)) {
        struct statvfs system {};
        Require(::statvfs(std::filesystem::path(_path).parent_path().c_str(), &system) == 0, "Cannot measure {}.",
                _path);
        const std::uint64_t room = std::uint64_t{system.f_bavail} * system.f_frsize;
        Require(room <= MostRoom, "There are {} MB free beside {}; give it a small file system of its own.", room >> 20,
                _path);
        const Engine::FileDescriptor file(_path, O_WRONLY | O_CREAT | O_TRUNC);
        const std::array<char, 4096> block{};
        while (::write(file.Number(), block.data(), block.size()) > 0) {
        }
        Require(errno == ENOSPC, "Filling {} stopped at something other than a full disk: {}.", _path,
                std::strerror(errno));
    }
    FilledFileSystem(const FilledFileSystem&) = delete;
    FilledFileSystem& operator=(const FilledFileSystem&) = delete;
    ~FilledFileSystem() {
        std::error_code ignored;
        std::filesystem::remove(_path, ignored);
    }

private:
    std::string _path;
};

/// Buys gems in the store's own dialog. Answers whether the store completed the purchase.
bool BuyGems(PlayedGame& game) {
    std::optional<bool> paid;
    game.Root().Shop().Purchase(GemsSku, Shop::OfferAnalyticsContext::Button("shop"),
                                [&](bool success) { paid = success; });
    game.Press(game.Reach("store-confirm"), 0.05);
    Require(paid.has_value(), "The store never answered.");
    return *paid;
}

/// The store's own record of the purchases that the game has not acknowledged.
std::string StoreLedger(const std::string& folder) {
    return std::filesystem::exists(folder + "/store.json") ? ReadFile(folder + "/store.json") : "[]\n";
}

/// Does each thing that writes to the disk.
void PlayOn(PlayedGame& game) {
    GiftALevel(game.Root().State(), Core::SkillType::Striking);
    game.Root().Settings().SetMusicVolume(0.5f);
    game.Root().Settings().SetSfxVolume(0.5f);
    Settings::Loc::SetLanguage("ru");
    game.StayAway(3600);
    FinishAFight(game);
}

/// A torn line would spoil the one written after it too.
void RequireWholeLines(const std::string& path) {
    if (!std::filesystem::exists(path))
        return;
    std::istringstream lines(ReadFile(path));
    int number = 0;
    for (std::string line; std::getline(lines, line);)
        Require(nlohmann::json::accept(line), "Line {} of {} is torn.", ++number, path);
}

/// The data folder: a temporary one, or a new one on the given file system.
class TrialFolder {
public:
    explicit TrialFolder(const std::string& fileSystem) {
        if (fileSystem.empty()) {
            _temporary.emplace();
            return;
        }
        _path = fileSystem + "/kestrava-full-disk";
        Require(!std::filesystem::exists(_path), "{} is already there.", _path);
        CreateFolders(_path);
    }
    TrialFolder(const TrialFolder&) = delete;
    TrialFolder& operator=(const TrialFolder&) = delete;
    ~TrialFolder() {
        std::error_code ignored;
        if (!_temporary)
            std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _temporary ? _temporary->Path() : _path; }

private:
    std::optional<TempFolder> _temporary;
    std::string _path;
};

} // namespace

std::string FullDiskTrial(std::int64_t seed, const std::string& fileSystem) {
    const TrialFolder data(fileSystem);
    const std::string& folder = data.Path();
    const Playtest::PlayOptions options{.dataPath = folder, .seed = seed, .startUtc = StartUtc};
    std::optional<PlayedGame> game(options);
    const std::string oldSave = ReadFile(folder + "/preferences.json");

    const int gemsBefore = game->Root().State().Gems();

    const LogCapture log;
    bool storeCompleted = false;
    {
        std::optional<FileSizeLimit> limit;
        std::optional<FilledFileSystem> filled;
        if (fileSystem.empty())
            limit.emplace(BytesThatFit);
        else
            filled.emplace(fileSystem + "/filler");
        PlayOn(*game);
        storeCompleted = BuyGems(*game);
        Require(!storeCompleted || game->Root().State().Gems() == gemsBefore + GemsBought,
                "A purchase that the store completed was not granted.");
        game->Quit();
        game.emplace(options);
        PlayOn(*game);
        game->Root().Save().FinishWrites(); // Every write of this game meets the full disk.
    }
    Require(log.Contains("[Save] Write failed"), "The failure was not logged.");
    Require(ReadFile(folder + "/preferences.json") == oldSave, "The old save was changed.");

    const int levels = game->Root().State().TotalSkillLevels();
    game->Quit();
    game.emplace(options);
    Require(game->Root().State().TotalSkillLevels() == levels, "The game did not save once there was room again.");
    const int gemsAfter = game->Root().State().Gems();
    Require(gemsAfter == gemsBefore + (storeCompleted ? GemsBought : 0),
            "The gems went from {} to {}, though the store {} the purchase.", gemsBefore, gemsAfter,
            storeCompleted ? "completed" : "refused");
    Require(StoreLedger(folder) == "[]\n", "The store still holds unacknowledged purchases: {}", StoreLedger(folder));
    game.reset();
    RequireWholeLines(folder + "/analytics.jsonl");
    return fmt::format("{} failed writes logged; the old save stayed whole; the purchase was {}", log.Problems().size(),
                       storeCompleted ? "delivered again and saved once there was room" : "refused by the store");
}

} // namespace Kestrava::Stress
