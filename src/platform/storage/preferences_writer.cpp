/*
 * Passes snapshots to one writing thread through a single waiting slot. Submit fills and numbers
 * the slot; Run empties it, writes with the lock released, then records the outcome and advances
 * _done. One mutex guards this shared state, and one condition variable wakes both the writer and
 * those waiting for it.
 */
#include "platform/storage/preferences_writer.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Kestrava::Engine {

PreferencesWriter::PreferencesWriter(const PreferencesFile& file) : _file(file), _thread([this] { Run(); }) {}

PreferencesWriter::~PreferencesWriter() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

std::uint64_t PreferencesWriter::Submit(PreferenceValues values) {
    std::uint64_t number = 0;
    {
        const std::lock_guard lock(_mutex);
        // This drops a snapshot still waiting: if 2 and 3 arrive while 1 is being written, only 3
        // follows, and its outcome covers 2.
        _waiting = std::move(values);
        number = ++_submitted;
    }
    _changed.notify_all();
    return number;
}

std::vector<WriteOutcome> PreferencesWriter::TakeOutcomes() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_outcomes, {});
}

WriteOutcome PreferencesWriter::Wait(std::uint64_t number) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _done >= number; });
    const auto covering =
        std::ranges::find_if(_outcomes, [&](const WriteOutcome& outcome) { return outcome.upTo >= number; });
    return covering == _outcomes.end() ? WriteOutcome{number, {}} : *covering;
}

void PreferencesWriter::WaitForAll() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _done >= _submitted; });
}

void PreferencesWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [&] { return _waiting || _stopping; });
        if (!_waiting)
            return; // Stopping, with nothing left to write.
        const PreferenceValues values = *std::exchange(_waiting, std::nullopt);
        // Read under the lock that emptied the slot, so the number belongs to these values even if
        // another snapshot arrives during the write.
        const std::uint64_t number = _submitted;
        lock.unlock();
        WriteOutcome outcome{number, {}};
        try {
            _file.Write(values);
        } catch (const std::exception& error) {
            // An exception leaving the thread would end the program; caught, it still lets _done
            // advance and the waiters wake.
            outcome.error = error.what();
        }
        lock.lock();
        _outcomes.push_back(std::move(outcome));
        _done = number;
        _changed.notify_all();
    }
}

} // namespace Kestrava::Engine
