#pragma once

#include "platform/storage/preferences_file.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Kestrava::Engine {

/// How a write ended. It stands for every snapshot up to `upTo`: a newer snapshot takes the place of older ones that
/// were still waiting.
struct WriteOutcome {
    std::uint64_t upTo = 0;
    std::string error; ///< Empty when the snapshot is on the disk.
};

/// Writes snapshots of the preferences to their file on a thread of its own, so that whoever takes them never waits
/// for the disk. The file only ever moves forward: snapshots are written in the order they were handed over, and one
/// still waiting when a newer one comes is never written, since the newer holds every value of the store that it
/// held. Destroying the writer waits until the newest snapshot was written or failed.
class PreferencesWriter {
public:
    explicit PreferencesWriter(const PreferencesFile& file);
    PreferencesWriter(const PreferencesWriter&) = delete;
    PreferencesWriter& operator=(const PreferencesWriter&) = delete;
    ~PreferencesWriter();

    /// Answers the snapshot's number, from 1 up.
    std::uint64_t Submit(PreferenceValues values);
    /// The outcomes since the last call, oldest first.
    std::vector<WriteOutcome> TakeOutcomes();
    /// Blocks until snapshot `number` was written or failed, and answers the outcome that covers it (which stays to
    /// be taken, too).
    WriteOutcome Wait(std::uint64_t number);
    /// Blocks until every snapshot handed over so far was written or failed.
    void WaitForAll();

private:
    void Run();

    const PreferencesFile& _file;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<PreferenceValues> _waiting;
    std::uint64_t _submitted = 0;
    std::uint64_t _done = 0;
    std::vector<WriteOutcome> _outcomes;
    bool _stopping = false;
    std::thread _thread; ///< Last, so that it starts once the rest is ready.
};

} // namespace Kestrava::Engine
