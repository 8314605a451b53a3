#pragma once

#include "base/event.h"
#include "core/save_data.h"
#include <optional>
#include <string>
#include <string_view>

namespace Kestrava::Core {

class IPreferences;

/// The owner of the live document.
class ISaveService {
public:
    virtual ~ISaveService() = default;

    /// The same object for the service's whole life, so services may keep the reference.
    virtual SaveData& Data() = 0;
    /// Whether `Load` found and accepted a stored document.
    virtual bool HasLoadedSave() const = 0;
    virtual SaveData& Load() = 0;
    /// Asks for a timed save.
    virtual void MarkDirty() = 0;
    /// Never throws: a failure is logged with the reason.
    virtual void SaveNow(std::string_view reason) = 0;
    /// Advances the timed save by real seconds.
    virtual void Tick(float dt) = 0;

    /// The moment for services that keep their own state to write it into the document.
    Event<SaveData&> OnBeforeSave;
};

/// Keeps the document as JSON text under one key of the preferences.
class SaveService final : public ISaveService {
public:
    static constexpr std::string_view DefaultKey = "kestrava_profile";
    /// A stored text that can't be used is kept under the key with this ending, out of the next save's way.
    static constexpr std::string_view RejectedSuffix = "_rejected";

    explicit SaveService(IPreferences& preferences, std::string_view key = DefaultKey);

    SaveData& Data() override { return _data; }
    bool HasLoadedSave() const override { return _hasLoadedSave; }
    SaveData& Load() override;
    void MarkDirty() override { _dirty = true; }
    void SaveNow(std::string_view reason) override;
    void Tick(float dt) override;

private:
    std::optional<SaveData> ReadStoredDocument();

    IPreferences& _preferences;
    std::string _key;
    SaveData _data;
    bool _hasLoadedSave = false;
    bool _dirty = false;
    float _dirtySeconds = 0;
};

} // namespace Kestrava::Core
