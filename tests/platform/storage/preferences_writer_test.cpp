#include "base/temp_folder.h"
#include "platform/storage/preferences_writer.h"

#include <gmock/gmock.h>

#include <future>

namespace Kestrava::Engine {
namespace {

using testing::ElementsAre;
using testing::Field;

/// A disk whose syncs wait for the test to open the gate, and fail while `failing` is set, so that the test decides
/// what is under way when.
struct GatedDisk {
    DiskCalls Calls() {
        return {.sync = [this](int file) {
            std::unique_lock lock(mutex);
            ++syncsWaiting;
            changed.notify_all();
            changed.wait(lock, [&] { return open; });
            --syncsWaiting;
            if (failing) {
                errno = EIO;
                return -1;
            }
            return ::fsync(file);
        }};
    }
    void Open() {
        const std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    void AwaitASync() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return syncsWaiting > 0; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    int syncsWaiting = 0;
    bool open = false;
    bool failing = false;
};

PreferenceValues Snapshot(float number) {
    return {{"profile", "save"}, {"number", number}};
}

struct PreferencesWriting : testing::Test {
    TempFolder folder;
    std::string path = folder / "preferences.json";
    GatedDisk disk;
    PreferencesFile file{path, disk.Calls()};
};

// While the first snapshot is on its way, the next two come: the third holds all that the second did, so the second
// is never written, and the file goes from the first to the third.
TEST_F(PreferencesWriting, SnapshotsReachTheDiskInOrderAndTheNewestTakesTheWaitingOnesPlace) {
    PreferencesWriter writer(file);
    EXPECT_EQ(writer.Submit(Snapshot(1)), 1u);
    disk.AwaitASync();
    EXPECT_EQ(writer.Submit(Snapshot(2)), 2u);
    EXPECT_EQ(writer.Submit(Snapshot(3)), 3u);
    EXPECT_TRUE(writer.TakeOutcomes().empty()) << "nothing is on the disk yet";
    disk.Open();
    EXPECT_TRUE(writer.Wait(2).error.empty());
    writer.WaitForAll();
    EXPECT_THAT(writer.TakeOutcomes(), ElementsAre(Field(&WriteOutcome::upTo, 1u), Field(&WriteOutcome::upTo, 3u)));
    EXPECT_EQ(PreferencesFile(path).Read(), Snapshot(3));
}

TEST_F(PreferencesWriting, AFailedSyncIsToldForEverySnapshotItCarriedAndLeavesTheOldFile) {
    PreferencesFile(path).Write(Snapshot(0));
    PreferencesWriter writer(file);
    writer.Submit(Snapshot(1));
    disk.AwaitASync();
    writer.Submit(Snapshot(2));
    disk.failing = true;
    disk.Open();
    const WriteOutcome outcome = writer.Wait(2);
    EXPECT_EQ(outcome.upTo, 2u);
    EXPECT_THAT(outcome.error, testing::HasSubstr("sync"));
    EXPECT_EQ(writer.TakeOutcomes().size(), 2u);
    EXPECT_EQ(PreferencesFile(path).Read(), Snapshot(0));
}

// The game's last save is handed over as it quits; the process must not end before it is on the disk.
TEST_F(PreferencesWriting, TheWriterIsGoneOnlyOnceTheNewestSnapshotIsWritten) {
    auto gone = std::async(std::launch::async, [&] {
        PreferencesWriter writer(file);
        writer.Submit(Snapshot(1));
        disk.AwaitASync();
        writer.Submit(Snapshot(2));
    });
    EXPECT_EQ(gone.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    disk.Open();
    gone.get();
    EXPECT_EQ(PreferencesFile(path).Read(), Snapshot(2));
}

} // namespace
} // namespace Kestrava::Engine
