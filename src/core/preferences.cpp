/*
 * Keeps a text or a number under each key in one map. `BeginFlush` runs `Flush` within the call
 * and queues how it ended, until `TakeFlushOutcomes` empties the queue.
 */
#include "core/preferences.h"

#include <exception>
#include <utility>

namespace Kestrava::Core {

template <class T>
const T* MemoryPreferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    // `get_if` gives null for the other kind of value, which the getters turn into the fallback.
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool MemoryPreferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

float MemoryPreferences::GetFloat(std::string_view key, float fallback) const {
    const auto* number = Find<float>(key);
    return number ? *number : fallback;
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
    _values[std::string(key)] = std::string(value);
}

void MemoryPreferences::SetFloat(std::string_view key, float value) {
    _values[std::string(key)] = value;
}

std::string MemoryPreferences::KeepCopy(std::string_view key, std::string_view reason) {
    std::string copy = std::string(key) + "." + std::string(reason);
    // Stops at the first free key, so an earlier copy is never overwritten.
    for (int number = 2; HasKey(copy); ++number)
        copy = std::string(key) + "." + std::string(reason) + "-" + std::to_string(number);
    SetString(copy, GetString(key, ""));
    return copy;
}

std::uint64_t MemoryPreferences::BeginFlush() {
    // The number is used up even when `Flush` throws. A derived store's failure thus reaches the
    // caller as an outcome with its message, not as an exception; an exception with an empty
    // message would read as success.
    FlushOutcome outcome{++_flushesBegun, {}};
    try {
        Flush();
    } catch (const std::exception& error) {
        outcome.error = error.what();
    }
    _flushOutcomes.push_back(std::move(outcome));
    return _flushesBegun;
}

std::vector<FlushOutcome> MemoryPreferences::TakeFlushOutcomes() {
    return std::exchange(_flushOutcomes, {});
}

} // namespace Kestrava::Core
