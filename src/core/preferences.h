#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Kestrava::Core {

/// How a flush begun with `IPreferences::BeginFlush` ended. One outcome may stand for several flushes.
struct FlushOutcome {
    std::uint64_t upTo = 0; ///< Every flush numbered up to this one.
    std::string error;      ///< Empty when the changes are durable.
};

/// The device's store of texts and numbers by key. A change is visible at once and durable after `Flush`.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    /// The getters answer the fallback when the key is absent or holds the other kind of value.
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    /// Throws when the changes could not be made durable.
    virtual void Flush() = 0;
    /// Starts making the changes so far durable, and answers at once with the flush's number, from 1 up. Flushes
    /// reach the disk in the order they were begun, and a later `Flush` waits for them. A store that waits for no
    /// disk flushes within the call.
    virtual std::uint64_t BeginFlush() = 0;
    /// How the flushes begun so far ended, of those that have, oldest first, each told once.
    virtual std::vector<FlushOutcome> TakeFlushOutcomes() = 0;
    /// Blocks until every flush begun so far has ended.
    virtual void WaitForFlushes() {}

    /// Keeps the store as it was read beside it, out of the way of later writes, because the text under `key` can't
    /// be used as it stands; `reason` ("damaged", "newer") names the copy. Answers where it went. Throws when it could
    /// not be kept, since the next write would destroy the only copy.
    virtual std::string KeepCopy(std::string_view key, std::string_view reason) = 0;
    /// Whether the store found itself damaged, set that aside and began empty.
    virtual bool WasSetAside() const { return false; }
};

/// Preferences that last as long as the object, for tests and tools.
class MemoryPreferences : public IPreferences {
public:
    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetFloat(std::string_view key, float value) override;
    void Flush() override {}
    std::uint64_t BeginFlush() override;
    std::vector<FlushOutcome> TakeFlushOutcomes() override;
    /// Copies the text under `key` to a key of its own: "KEY.REASON", then "KEY.REASON-2" and so on.
    std::string KeepCopy(std::string_view key, std::string_view reason) override;

protected:
    std::map<std::string, std::variant<std::string, float>, std::less<>> _values;

private:
    std::uint64_t _flushesBegun = 0;
    std::vector<FlushOutcome> _flushOutcomes;

    template <class T>
    const T* Find(std::string_view key) const;
};

} // namespace Kestrava::Core
