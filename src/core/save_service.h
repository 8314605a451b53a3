#pragma once

#include "base/event.h"
#include "core/save_data.h"
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrava::Core {

class IPreferences;

/// What the player is to be told of the stored document at start-up.
enum class StoredDocumentNotice {
    None,
    Repaired, ///< Some fields could not be read and start as in a new game; a copy of the old text was kept.
    SetAside, ///< The document could not be read at all; it was kept beside the save and a new game began.
};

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
    /// Takes the document as it is now and has it written. Never throws: a failure is logged with the reason. The
    /// write may end after the call, and `OnSaved` or `OnSaveFailed` tell of it then.
    virtual void SaveNow(std::string_view reason) = 0;
    /// Advances the timed save by real seconds, and tells of the writes that have ended.
    virtual void Tick(float dt) = 0;
    /// Waits until every save asked for so far is on the disk or has failed, and tells of each.
    virtual void FinishWrites() {}

    virtual StoredDocumentNotice Notice() const { return StoredDocumentNotice::None; }
    /// Whether the latest save failed.
    virtual bool Failing() const { return false; }

    /// The moment for services that keep their own state to write it into the document.
    Event<SaveData&> OnBeforeSave;
    /// When the newest document taken reached storage: whatever it holds is kept from then on.
    Event<> OnSaved;
    /// At the first failure after a save that worked, or after the start: the game cannot save now.
    Event<> OnSaveFailed;
};

/// Keeps the document as JSON text under one key of the preferences.
class SaveService final : public ISaveService {
public:
    static constexpr std::string_view DefaultKey = "kestrava_profile";

    explicit SaveService(IPreferences& preferences, std::string_view key = DefaultKey);
    SaveService(const SaveService&) = delete;
    SaveService& operator=(const SaveService&) = delete;
    /// Waits for the writes still under way; a failure among them is logged.
    ~SaveService() override;

    SaveData& Data() override { return _data; }
    bool HasLoadedSave() const override { return _hasLoadedSave; }
    SaveData& Load() override;
    void MarkDirty() override { _dirty = true; }
    void SaveNow(std::string_view reason) override;
    void Tick(float dt) override;
    void FinishWrites() override;
    StoredDocumentNotice Notice() const override { return _notice; }
    bool Failing() const override { return _failing; }

private:
    std::optional<SaveData> ReadStoredDocument();
    /// Before the first save replaces a text that this version can't keep whole.
    void KeepCopy(std::string_view reason);
    /// Tells of the writes that have ended; `raise` is false once the listeners may be gone.
    void TakeOutcomes(bool raise = true);
    void Fail(std::string_view reason, std::string_view message, bool raise);

    /// A save whose write has not ended yet.
    struct Write {
        std::uint64_t flush = 0; ///< The preferences' flush that carries it.
        std::uint64_t save = 0;  ///< Which save it was.
        std::string reason;
        float dirtySeconds = 0; ///< What the timed save had reached when the document was taken.
        double ticked = 0;      ///< `_ticked` then.
    };

    IPreferences& _preferences;
    std::string _key;
    SaveData _data;
    bool _hasLoadedSave = false;
    bool _dirty = false;
    float _dirtySeconds = 0;
    double _ticked = 0; ///< Real seconds ticked in all, to put back the timed save's progress after a failed write.
    std::uint64_t _saves = 0; ///< Saves asked for, including those that failed before their write.
    std::deque<Write> _writes;
    bool _failing = false;
    StoredDocumentNotice _notice = StoredDocumentNotice::None;
};

} // namespace Kestrava::Core
