#include "app/stand_ins/event_journal.h"
#include "base/log.h"
#include "base/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace Kestrava::App {
namespace {

/// While it lives, no file may grow past the given size, as on a disk that fills up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit tight{bytes, _usual.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

} // namespace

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
