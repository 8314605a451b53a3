#include "core/save_service.h"

#include "base/log.h"
#include "core/config/application.h"
#include "core/preferences.h"
#include "core/save/migrations.h"
#include "core/save/save_json.h"

namespace Kestrava::Core {

SaveService::SaveService(IPreferences& preferences, std::string_view key)
    : _preferences(preferences), _key(key.empty() ? DefaultKey : key) {}

SaveData& SaveService::Load() {
    std::optional<SaveData> stored = ReadStoredDocument();
    _hasLoadedSave = stored.has_value();
    _data = std::move(stored).value_or(SaveData{});
    const int storedVersion = _data.schemaVersion;
    Migrations::Apply(_data);
    _dirty = _data.schemaVersion != storedVersion;
    _dirtySeconds = 0;
    return _data;
}

std::optional<SaveData> SaveService::ReadStoredDocument() {
    std::string text;
    try {
        text = _preferences.GetString(_key, "");
        if (text.empty())
            return std::nullopt;
        if (SaveData document = SaveDataFromJson(text); document.schemaVersion > 0)
            return document;
    } catch (const std::exception& error) {
        Log::Warning("[Save] Reading the preferences store failed: {}", error.what());
    }
    // No flush is needed: the one that replaces the rejected text also makes its copy durable.
    if (!text.empty())
        _preferences.SetString(_key + std::string(RejectedSuffix), text);
    return std::nullopt;
}

void SaveService::SaveNow(std::string_view reason) {
    try {
        OnBeforeSave.Raise(_data);
        _preferences.SetString(_key, ToJson(_data));
        _preferences.Flush();
        _dirty = false;
        _dirtySeconds = 0;
    } catch (const std::exception& error) {
        Log::Error("[Save] Write failed ({}): {}", reason, error.what());
    }
}

void SaveService::Tick(float dt) {
    if (!_dirty)
        return;
    _dirtySeconds += dt;
    if (_dirtySeconds >= GameConfig::AutoSaveSeconds) {
        _dirtySeconds = 0;
        SaveNow("auto");
    }
}

} // namespace Kestrava::Core
