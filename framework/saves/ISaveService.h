#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Record.h"
#include "engine/core/Task.h"
#include "framework/saves/ISaveable.h"
#include "framework/services/IService.h"

namespace Tavrick::Saves {

/// A plain record (a class with TAVRICK_RECORD) as the save service sees it: something it can
/// write as JSON and overwrite from JSON. It shares ownership of the record, so a registered
/// record never outlives its storage. Making one (`Of`, `View`, the typed `RegisterAndLoad` and
/// `SaveKeyToJson`) needs engine/core/Json.h in the calling file.
class SaveRecord {
public:
    SaveRecord() = default;

    template <class T>
    static SaveRecord Of(std::shared_ptr<T> record) {
        SaveRecord r;
        r.record_ = std::move(record);
        r.toJson_ = [](const void* p) {
            return Engine::Json::RecordCodec<T>::ToJson(*static_cast<const T*>(p));
        };
        r.overwrite_ = [](void* p, std::string_view json, std::string* error) {
            return Engine::Json::RecordCodec<T>::FromJsonOverwrite(json, *static_cast<T*>(p), error);
        };
        return r;
    }
    /// A record the caller keeps alive for the call (a one-off `SaveKeyToJson`).
    template <class T>
    static SaveRecord View(const T& record) {
        return Of(std::shared_ptr<T>(std::shared_ptr<T>(), const_cast<T*>(&record)));
    }

    explicit operator bool() const { return record_ != nullptr; }
    /// The record itself, to tell whether one object is registered twice.
    const void* Identity() const { return record_.get(); }
    std::string ToJson() const { return record_ ? toJson_(record_.get()) : std::string(); }
    /// False (the record untouched) when the text does not parse or does not fit the record.
    [[nodiscard]] bool FromJsonOverwrite(std::string_view json, std::string* error = nullptr) const {
        return record_ && overwrite_(record_.get(), json, error);
    }

private:
    std::shared_ptr<void> record_;
    std::string (*toJson_)(const void*) = nullptr;
    bool (*overwrite_)(void*, std::string_view, std::string*) = nullptr;
};

/// The save service: one JSON document of every registered record and saveable, written to the
/// local file and the cloud saved game.
class ISaveService : public virtual IService {
public:
    /// Keeps the record under the key for every later write (an object already kept is not
    /// added again) and fills it from the saved member when there is one.
    virtual void RegisterAndLoad(const std::string& uniqueKey, SaveRecord saveVO) = 0;
    template <class T>
    void RegisterAndLoad(const std::string& uniqueKey, std::shared_ptr<T> saveVO) {
        RegisterAndLoad(uniqueKey, SaveRecord::Of(std::move(saveVO)));
    }
    /// Whether a record is kept under the key already, so an owner that must not share its key
    /// can step back before registering. A save service that keeps no registrations answers false.
    virtual bool IsKeyRegistered(const std::string& uniqueKey) const { return false; }
    /// Requests a write of the whole document: half a second later, or at once when forced.
    virtual void Save(bool forceSaveNow) = 0;
    /// Deletes the save in every storage; registrations stay.
    virtual Engine::Task<void> DeleteSaveData() = 0;
    /// From now on, for the rest of the process, nothing is written (a pending write is
    /// dropped): the player's data is about to be wiped and must not come back. A save
    /// service that keeps nothing of its own may leave it empty.
    virtual void BlockSaves() {}
    /// The top-level member of the current storage's document, or none.
    virtual std::optional<Engine::Json::Value> LoadSave(const std::string& saveId) = 0;
    virtual void Register(ISaveable* saveable) = 0;
    /// Within the saveable's member, the URL-unescaped text under the key; "" when missing.
    virtual std::string LoadKeyAsJson(ISaveable* saveable, const std::string& key) = 0;
    /// The URL-escaped JSON text of a record.
    virtual std::string SaveKeyToJson(const SaveRecord& obj) = 0;
    template <class T>
    std::string SaveKeyToJson(const T& obj) {
        return SaveKeyToJson(SaveRecord::View(obj));
    }
};

}  // namespace Tavrick::Saves
