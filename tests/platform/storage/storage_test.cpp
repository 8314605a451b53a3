/*
 * Checks that stored preferences survive failing disks, damaged files and values that cannot be
 * represented, and that a data folder admits one user at a time. Each test works on real files in
 * a temporary folder of its own. Disk failures are provoked by handing the preferences file
 * replacement calls that fail at a chosen point, and the result is then read back through a fresh
 * object with the ordinary calls.
 */
#include "base/errors.h"
#include "base/log.h"
#include "base/temp_folder.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences_file.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace Kestrava::Engine {
namespace {

struct Storage : testing::Test {
    TempFolder folder;
    std::string path = folder / "preferences.json";
};

/// A disk that takes a few bytes at a time and fails at its nth call.
DiskCalls FailingAt(int& callsLeft) {
    // Exactly one call fails. With callsLeft at 2, two calls pass and bring it to 0, the third
    // fails and leaves -1, and later ones pass again. The counter is held by reference, so it must
    // outlive the returned calls, and the caller can read from it whether the failure was reached.
    const auto fails = [&callsLeft] {
        errno = ENOSPC;
        return callsLeft-- == 0;
    };
    // The members are filled by position: write, sync, then rename. The sync does nothing but
    // count, while the other two act on the real disk unless it is their turn to fail.
    return {
        [=](int file, const void* bytes, std::size_t size) {
            // Taking at most 16 bytes forces the file's writer to go on after a partial write, and
            // makes each piece a separate point of failure.
            return fails() ? -1 : ::write(file, bytes, std::min<std::size_t>(size, 16));
        },
        [=](int) { return fails() ? -1 : 0; },
        [=](const char* from, const char* to) { return fails() ? -1 : ::rename(from, to); },
    };
}

} // namespace

TEST_F(Storage, AFailureAtAnyStepIsReportedAndLeavesTheOldOrTheNewValues) {
    const PreferenceValues before{{"profile", "old \"text\""}, {"volume", 0.1f}};
    const PreferenceValues after{{"profile", "новый текст"}, {"volume", 1.0f}};
    // The loop has no bound of its own: it fails the first call, then the second, and so on, until
    // a write needs no more calls than the step allows and so succeeds.
    for (int step = 0;; ++step) {
        // The old values are put back each time, as an earlier round may already have left the new
        // ones in place.
        PreferencesFile(path).Write(before);
        int callsLeft = step;
        try {
            PreferencesFile(path, FailingAt(callsLeft)).Write(after);
        } catch (const IoError&) {
            const PreferenceValues stored = PreferencesFile(path).Read();
            // Both are allowed because a call can fail after the rename, when the new file is
            // already in place. A mixture or an empty store is not.
            EXPECT_TRUE(stored == before || stored == after) << "step " << step;
            continue;
        }
        // A negative count means that a call did fail, yet Write returned as if all had gone well.
        EXPECT_GE(callsLeft, 0) << "the failure of step " << step << " went unreported";
        // The first step without a failure equals the number of calls made, so it must be at least
        // 5: two or more writes of 16 bytes, two syncs and a rename.
        EXPECT_GT(step, 4) << "writes, two syncs and a rename";
        EXPECT_EQ(PreferencesFile(path).Read(), after);
        break;
    }
}

TEST_F(Storage, EveryDamagedFileIsSetAsideUnderItsOwnName) {
    const LogCapture log;
    // The first text breaks off inside a string. The second is valid JSON, but a list where an
    // object is needed.
    for (const char* damaged : {"{\"profile\": \"cut", "[1]"}) {
        WriteFile(path, damaged);
        const PreferencesFile file(path);
        EXPECT_TRUE(file.Read().empty());
        EXPECT_TRUE(file.WasSetAside());
    }
    EXPECT_EQ(ReadFile(path + ".damaged"), "{\"profile\": \"cut");
    // The second damaged file gets a numbered name, so that it does not overwrite the first one
    // kept.
    EXPECT_EQ(ReadFile(path + ".damaged-2"), "[1]");
    EXPECT_EQ(log.Problems().size(), 2u);
}

TEST_F(Storage, ASettingItCannotReadCostsOnlyItself) {
    const LogCapture log;
    // Numbers beyond the range of a float are kept as the nearest limit, with their sign. A
    // boolean is neither text nor number, so that entry alone is dropped, and the file stays where
    // it is.
    WriteFile(path, R"({"profile": "kept", "volume": 1e999, "music": true, "quiet": -1e999})");
    const PreferencesFile file(path);
    const PreferenceValues values = file.Read();
    EXPECT_FALSE(file.WasSetAside());
    EXPECT_EQ(std::get<std::string>(values.at("profile")), "kept");
    EXPECT_EQ(std::get<float>(values.at("volume")), FLT_MAX);
    EXPECT_EQ(std::get<float>(values.at("quiet")), -FLT_MAX);
    EXPECT_FALSE(values.contains("music"));
    EXPECT_EQ(log.Problems().size(), 1u);

    // A copy of the file as it was, which no later write of the store touches.
    EXPECT_EQ(file.KeepCopy("damaged"), path + ".damaged");
    file.Write({});
    EXPECT_EQ(ReadFile(path + ".damaged"), R"({"profile": "kept", "volume": 1e999, "music": true, "quiet": -1e999})");
}

TEST_F(Storage, ValuesThatJsonCannotHoldDoNotSpoilTheStore) {
    // JSON has no form for NaN, and the byte FF is not valid UTF-8. What becomes of those two
    // entries is left open; the sound one beside them must survive.
    PreferencesFile(path).Write({{"profile", "kept"}, {"volume", NAN}, {"name", "\xFF"}});
    EXPECT_EQ(std::get<std::string>(PreferencesFile(path).Read().at("profile")), "kept");
}

TEST_F(Storage, AFolderHasOneUserAtATime) {
    {
        // The inner scope ends the first user's hold: while it lives a second one is refused, and
        // once it is destroyed the same folder opens again.
        const DataFolder first(folder / "new/data");
        EXPECT_THROW(DataFolder(folder / "new/data"), IoError);
    }
    EXPECT_NO_THROW(DataFolder(folder / "new/data"));
}

} // namespace Kestrava::Engine
