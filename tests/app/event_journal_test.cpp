/*
 * Pins what an event journal leaves on disk when writing goes wrong: a disk that fills, a tail
 * torn by an earlier run, and too little free room. The tests work on real files in a temporary
 * folder and compare the bytes, or whether the files exist, after Record. Where two records fail
 * in a row, the log must hold one problem, not two.
 */
#include "app/stand_ins/event_journal.h"
#include "base/file_size_limit.h"
#include "base/log.h"
#include "base/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace Kestrava::App {

TEST(EventJournal, ADiskThatFillsInsideALineLeavesOnlyWholeLines) {
    const TempFolder folder;
    const std::string path = folder / "analytics.jsonl";
    EventJournal journal(path);
    journal.Record("analytics", "first");
    const std::string before = ReadFile(path);

    const LogCapture log;
    {
        // Ten bytes are fewer than a line needs, so the second record breaks off part way and the
        // file must return to its old length.
        const FileSizeLimit full(before.size() + 10);
        journal.Record("analytics", "second");
        journal.Record("analytics", "third");
    }
    EXPECT_EQ(ReadFile(path), before);
    ASSERT_EQ(log.Problems().size(), 1u);
    EXPECT_TRUE(log.Contains("File too large")) << "the cause, not a stale one";

    journal.Record("analytics", "fourth");
    EXPECT_EQ(ReadFile(path), before + R"({"service":"analytics","event":"fourth","data":{}})"
                                       "\n");
}

TEST(EventJournal, ATornLineFromAKilledRunIsCutBeforeTheFirstNewOne) {
    const TempFolder folder;
    const std::string path = folder / "analytics.jsonl";
    const std::string whole = R"({"service":"analytics","event":"first","data":{}})"
                              "\n";
    WriteFile(path, whole + R"({"service":"analytics","ev)");
    EventJournal(path).Record("analytics", "second");
    EXPECT_EQ(ReadFile(path), whole + R"({"service":"analytics","event":"second","data":{}})"
                                      "\n");
}

TEST(EventJournal, ItLeavesTheSaveItsRoomAndGivesUpItsOlderFileFirst) {
    const TempFolder folder;
    const std::string path = folder / "analytics.jsonl";
    WriteFile(path + ".1", "{}\n");
    const LogCapture log;
    // No disk has half of the 64-bit range free, so the room asked for is missing from the start.
    EventJournal journal(path, EventJournal::DefaultCapacity, std::numeric_limits<std::uint64_t>::max() / 2);
    journal.Record("analytics", "first");
    journal.Record("analytics", "second");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".1"));
    EXPECT_EQ(log.Problems().size(), 1u);
}

} // namespace Kestrava::App
