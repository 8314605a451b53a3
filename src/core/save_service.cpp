/*
 * Owns the live document: loads and migrates it once at the start, then writes it as JSON on
 * request or when the timed save falls due. SaveNow hands the text to the preferences and queues a
 * Write for the flush that carries it; the result arrives later through TakeOutcomes, which Tick,
 * SaveNow, FinishWrites and the destructor call. A failed write marks the document dirty again, so
 * the timed save tries once more.
 */
#include "core/save_service.h"

#include "base/log.h"
#include "core/config/application.h"
#include "core/preferences.h"
#include "core/save/migrations.h"
#include "core/save/save_json.h"
#include <algorithm>
#include <utility>

namespace Kestrava::Core {

SaveService::SaveService(IPreferences& preferences, std::string_view key)
    : _preferences(preferences), _key(key.empty() ? DefaultKey : key) {}

SaveData& SaveService::Load() {
    std::optional<SaveData> stored = ReadStoredDocument();
    _hasLoadedSave = stored.has_value();
    // Assigned into the same object, so references from Data stay valid across a load.
    _data = std::move(stored).value_or(SaveData{});
    const int storedVersion = _data.schemaVersion;
    Migrations::Apply(_data);
    // A migrated document is due for a timed save; a new game starts at the current version and is
    // not.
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
    // A text that failed to parse leaves the document empty, and a missing schemaVersion reads as
    // 0, so even "{}" ends here.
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
        // The document is still loaded and played; the copy keeps the keys that the next save
        // would drop.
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

SaveService::~SaveService() {
    // An exception leaving a destructor would end the program.
    try {
        _preferences.WaitForFlushes();
        TakeOutcomes(false);
    } catch (const std::exception& error) {
        Log::Error("[Save] Write failed: {}", error.what());
    }
}

void SaveService::SaveNow(std::string_view reason) {
    // Counted before anything can fail: if save 5 fails while 4 is still being written, the end of
    // 4 doesn't pass for success.
    const std::uint64_t save = ++_saves;
    try {
        // Inside the try, so a listener that throws makes this a failed save and the document
        // stays dirty.
        OnBeforeSave.Raise(_data);
        _preferences.SetString(_key, ToJson(_data));
        _writes.push_back({_preferences.BeginFlush(), save, std::string(reason), _dirtySeconds, _ticked});
    } catch (const std::exception& error) {
        Fail(reason, error.what(), true);
        return;
    }
    // Changes from now on belong to the next save; a failed write gives the flag back.
    _dirty = false;
    _dirtySeconds = 0;
    // After the flag is cleared, since a failure taken here sets it again.
    TakeOutcomes();
}

void SaveService::FinishWrites() {
    _preferences.WaitForFlushes();
    TakeOutcomes();
}

void SaveService::TakeOutcomes(bool raise) {
    for (const FlushOutcome& outcome : _preferences.TakeFlushOutcomes()) {
        if (_writes.empty() || _writes.front().flush > outcome.upTo)
            continue; // A flush that carried no save.
        // Copied before the loop moves the entries out. One outcome can end several saves: with
        // flushes 7 and 8 queued, upTo 8 takes both and raises one event.
        const Write oldest = _writes.front();
        Write newest;
        while (!_writes.empty() && _writes.front().flush <= outcome.upTo) {
            newest = std::move(_writes.front());
            _writes.pop_front();
        }
        if (!outcome.error.empty()) {
            // As if these saves had never been tried: the timed save goes on from where the oldest found it.
            _dirty = true;
            // Taken at 20 dirty seconds with 3 ticked since, the count resumes at 23.
            _dirtySeconds = std::max(_dirtySeconds, oldest.dirtySeconds + static_cast<float>(_ticked - oldest.ticked));
            Fail(newest.reason, outcome.error, raise);
        } else if (newest.save == _saves) {
            // Only the newest document taken holds everything so far; an older one on the disk does not.
            _failing = false;
            if (raise)
                OnSaved.Raise();
        }
    }
}

void SaveService::Fail(std::string_view reason, std::string_view message, bool raise) {
    Log::Error("[Save] Write failed ({}): {}", reason, message);
    // Repeated failures are each logged, but the event is raised just for the first until a save
    // works.
    if (!std::exchange(_failing, true) && raise)
        OnSaveFailed.Raise();
}

void SaveService::Tick(float dt) {
    _ticked += dt;
    TakeOutcomes();
    if (!_dirty)
        return;
    _dirtySeconds += dt;
    if (_dirtySeconds >= GameConfig::AutoSaveSeconds) {
        // Reset before SaveNow, which records it: after a failure the next try waits a whole
        // interval instead of coming at the next tick.
        _dirtySeconds = 0;
        SaveNow("auto");
    }
}

} // namespace Kestrava::Core
