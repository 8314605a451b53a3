#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Kestrava::Core {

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
    /// Copies the text under `key` to a key of its own: "KEY.REASON", then "KEY.REASON-2" and so on.
    std::string KeepCopy(std::string_view key, std::string_view reason) override;

protected:
    std::map<std::string, std::variant<std::string, float>, std::less<>> _values;

private:
    template <class T>
    const T* Find(std::string_view key) const;
};

} // namespace Kestrava::Core
