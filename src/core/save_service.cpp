#include "core/save_service.h"

#include "base/log.h"
#include "core/config/application.h"
#include "core/preferences.h"
#include "core/save/migrations.h"
#include "core/save/save_json.h"
#include <utility>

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
    std::vector<std::string> unreadable;
    std::optional<SaveData> document;
    try {
        text = _preferences.GetString(_key, "");
        if (!text.empty())
            document = SaveDataFromJson(text, &unreadable);
    } catch (const std::exception& error) {
        Log::Warning("[Save] Reading the preferences store failed: {}", error.what());
    }
    if (text.empty()) {
        if (_preferences.WasSetAside())
            _notice = StoredDocumentNotice::SetAside;
        return std::nullopt;
    }
    if (!document || document->schemaVersion <= 0) {
        KeepCopy("damaged");
        _notice = StoredDocumentNotice::SetAside;
        return std::nullopt;
    }
    for (const std::string& field : unreadable)
        Log::Warning("[Save] {}, which its field can't hold: it starts as in a new game.", field);
    if (document->schemaVersion > SaveData::CurrentSchemaVersion) {
        Log::Warning("[Save] The save comes from a newer version of the game (layout {}), and this one would drop "
                     "what it does not know.",
                     document->schemaVersion);
        KeepCopy("newer");
    } else if (!unreadable.empty()) {
        KeepCopy("damaged");
    }
    if (!unreadable.empty())
        _notice = StoredDocumentNotice::Repaired;
    return document;
}

void SaveService::KeepCopy(std::string_view reason) {
    Log::Warning("[Save] The save as it was is kept as {}.", _preferences.KeepCopy(_key, reason));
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
        if (!std::exchange(_failing, true))
            OnSaveFailed.Raise();
        return;
    }
    _failing = false;
    OnSaved.Raise();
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
