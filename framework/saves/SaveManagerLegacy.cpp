// The deprecated class is still defined and tested here.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "framework/saves/SaveManagerLegacy.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "framework/saves/LocalSavedStorage.h"
#include "framework/saves/SaveDocument.h"

namespace Tavrick::Saves {

// Reads and parses the file on the first call only. `loadedText` keeps the raw text beside the
// parsed form, because `RegisterAndLoad` needs it when a record can't be read.
const std::optional<Utils::JSONNode>& SaveManagerLegacy::Document() {
    if (loadedSaveRead) return loadedSave;
    // Set before reading, so a missing or broken file also counts as read and later calls return
    // nothing without touching the disk.
    loadedSaveRead = true;
    const std::string path = LocalSavedStorage::SaveFilePath();
    loadedText = Engine::File::Read(path);
    if (!loadedText) return loadedSave;
    std::string error;
    loadedSave = Utils::JSON::Parse(*loadedText, &error);
    if (!loadedSave) {
        const std::string aside = LocalSavedStorage::CorruptPathFor(path);
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        Engine::Debug::LogException(
            "SaveManager: can't read " + path + " - " + error + "; the file is kept as " + aside, this);
    }
    return loadedSave;
}

void SaveManagerLegacy::RegisterAndLoad(const std::string& uniqueKey, SaveRecord saveVO) {
    if (!saveVO) return;
    Engine::Debug::Log("SaveManager: Register " + uniqueKey, this);
    // Added before loading, so the record is part of the next save whether or not saved text is
    // found for it.
    savedObjects.emplace_back(uniqueKey, saveVO);
    if (std::optional<std::string> text = SaveDocument::TextIn(LoadSave(uniqueKey), uniqueKey)) {
        std::string error;
        if (!saveVO.FromJsonOverwrite(*text, &error)) {
            Engine::Debug::LogError("SaveManager: can't read the saved " + uniqueKey + " - " + error, this);
            // The whole document is held, not just this member; `InvokedSave` writes it aside
            // before replacing the file.
            unreadAside.Hold(uniqueKey, loadedText);
        }
        return;
    }
    Engine::Debug::Log("SaveManager : key not founded : " + uniqueKey, this);
}

std::optional<Utils::JSONNode> SaveManagerLegacy::LoadSave(const std::string& saveId) {
    return SaveDocument::Member(Document(), saveId);
}

// Only lists the saveable for later saves. It restores nothing; saved values are fetched through
// `LoadSave` or `LoadKeyAsJson`.
void SaveManagerLegacy::Register(ISaveable* saveable) {
    if (!saveable) return;
    Engine::Debug::Log("SaveManager: Register " + saveable->SaveId(), this);
    saveables.emplace_back(saveable);
}

// Looks for `key` inside the member named by the saveable's id and returns it unescaped, the
// reverse of `SaveKeyToJson`. An empty result can mean no saveable, no member or no text under the
// key.
std::string SaveManagerLegacy::LoadKeyAsJson(ISaveable* saveable, const std::string& key) {
    if (saveable)
        if (std::optional<std::string> text = SaveDocument::TextIn(LoadSave(saveable->SaveId()), key))
            return *text;
    Engine::Debug::Log("SaveManager : key not founded : " + key, this);
    return {};
}

std::string SaveManagerLegacy::SaveKeyToJson(const SaveRecord& obj) {
    return obj ? Utils::UrlEscape(obj.ToJson()) : "";
}

// Writes nothing itself: the request goes to `pendingSave`, and `InvokedSave` does the work.
void SaveManagerLegacy::Save(bool forceSaveNow) {
    Engine::Debug::Log(std::string("SaveManager: Save forceSaveNow=") + (forceSaveNow ? "True" : "False"),
                       this);
    if (saveDeleted) {
        Engine::Debug::LogWarning("SaveManager: save skipped, the save data was deleted", this);
        return;
    }
    pendingSave.Request(forceSaveNow);
}

void SaveManagerLegacy::InvokedSave() {
    Engine::Debug::Log("SaveManager InvokedSave", this);
    // Checked again here, since the data may have been deleted after the save was requested.
    if (saveDeleted) return;
    std::string error;
    std::optional<std::string> text = SaveDocument::BuildText(savedObjects, saveables, &error);
    // Runs only once the new text exists and before `WriteAtomic` replaces the old file. A failed
    // build therefore leaves both the file and the held text alone.
    if (text) unreadAside.KeepBeforeWrite("SaveManager", this);
    // `error` carries the reason from whichever step failed, the build or the write.
    if (!text || !Engine::File::WriteAtomic(LocalSavedStorage::SaveFilePath(), *text, &error))
        Engine::Debug::LogException("SaveManager InvokedSave failed - " + error, this);
}

// Flushes when the application is paused, since it may be ended without a further call; resuming
// does nothing.
void SaveManagerLegacy::OnApplicationPause(bool paused) {
    if (paused) pendingSave.Flush();
}

void SaveManagerLegacy::OnApplicationQuit() {
    pendingSave.Flush();
}

Engine::Task<void> SaveManagerLegacy::DeleteSaveData() {
    Engine::Debug::Log("SaveManager DeleteSaveData", this);
    // The pending save is cancelled and the flag set before the file is removed; a save running
    // later would create it again.
    pendingSave.Cancel();
    saveDeleted = true;
    std::error_code ec;
    const std::string path = LocalSavedStorage::SaveFilePath();
    // A file that doesn't exist is not an error; there is simply nothing to remove.
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::remove(path, ec);
        if (ec) Engine::Debug::LogException("SaveManager DeleteSaveData failed - " + ec.message(), this);
    }
    co_return;
}

}  // namespace Tavrick::Saves
