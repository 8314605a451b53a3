#include "app/file_preferences.h"
#include "base/log.h"
#include "base/temp_folder.h"
#include "core/config/application.h"
#include "core/save/save_json.h"
#include "core/save_service.h"

#include <gmock/gmock.h>

#include <atomic>

namespace Kestrava::App {
namespace {

using testing::ElementsAre;

struct SavingToAFile : testing::Test {
    /// The document as the file holds it.
    Core::SaveData Stored() const {
        return Core::SaveDataFromJson(FilePreferences(path).GetString(Core::SaveService::DefaultKey, ""));
    }

    TempFolder folder;
    std::string path = folder / "preferences.json";
    std::atomic<bool> syncsFail = false;
    FilePreferences preferences{path, {.sync = [this](int file) {
                                    errno = EIO;
                                    return syncsFail ? -1 : ::fsync(file);
                                }}};
    Core::SaveService service{preferences};
    LogCapture log;
};

// The save returns before the disk has answered; what the disk says later is told as a synchronous save told it.
TEST_F(SavingToAFile, AWriteThatFailsAfterTheSaveReturnedIsLoggedAndRetriedByTheTimedSave) {
    service.Load();
    int saved = 0;
    int failed = 0;
    const Subscription onSaved = service.OnSaved.Subscribe([&] { ++saved; });
    const Subscription onFailed = service.OnSaveFailed.Subscribe([&] { ++failed; });

    syncsFail = true;
    service.Data().economy.gems = 5;
    service.SaveNow("fight_result");
    service.FinishWrites();
    EXPECT_THAT(log.Problems(), ElementsAre(testing::StartsWith("[Save] Write failed (fight_result): ")));
    EXPECT_EQ(std::pair(saved, failed), std::pair(0, 1));
    EXPECT_TRUE(service.Failing());

    syncsFail = false;
    for (float waited = 0; waited < Core::GameConfig::AutoSaveSeconds + 1; waited += 0.1f)
        service.Tick(0.1f);
    service.FinishWrites();
    EXPECT_EQ(std::pair(saved, failed), std::pair(1, 1)) << "the document stayed dirty, so the timed save came";
    EXPECT_FALSE(service.Failing());
    EXPECT_EQ(Stored().economy.gems, 5);
}

// A flush that must be durable when it returns, as a setting's is, also carries the save still on its way.
TEST_F(SavingToAFile, AWaitingFlushCarriesTheSavesBeforeIt) {
    service.Load();
    int saved = 0;
    const Subscription onSaved = service.OnSaved.Subscribe([&] { ++saved; });
    service.Data().economy.gems = 7;
    service.SaveNow("card_buy");
    preferences.SetFloat("settings_music", 0.25f);
    preferences.Flush();
    EXPECT_EQ(Stored().economy.gems, 7);
    EXPECT_EQ(FilePreferences(path).GetFloat("settings_music", 1), 0.25f);
    service.Tick(0.1f);
    EXPECT_EQ(saved, 1);
}

} // namespace
} // namespace Kestrava::App
