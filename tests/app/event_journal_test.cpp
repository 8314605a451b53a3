#include "app/stand_ins/event_journal.h"
#include "base/file_size_limit.h"
#include "base/log.h"
#include "base/temp_folder.h"

#include <gtest/gtest.h>

namespace Kestrava::App {

TEST(EventJournal, ADiskThatFillsInsideALineLeavesOnlyWholeLines) {
    const TempFolder folder;
    const std::string path = folder / "analytics.jsonl";
    EventJournal journal(path);
    journal.Record("analytics", "first");
    const std::string before = ReadFile(path);

    const LogCapture log;
    {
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

} // namespace Kestrava::App
