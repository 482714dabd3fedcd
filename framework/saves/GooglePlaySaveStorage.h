#pragma once

#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "framework/saves/BaseStorage.h"
#include "platform/PlayGamesClient.h"

namespace Tavrick::Saves {

/// Mirrors the save document into the cloud saved game "saveDataKey". Synchronised when
/// sign-in, open and read all succeed within the time-out; then it takes every write, one
/// commit at a time, with the newest text waiting in a queue of one.
class GooglePlaySaveStorage : public BaseStorage {
public:
    static constexpr const char* SAVE_DATA_KEY = "saveDataKey";

    /// Unscaled seconds synchronisation may take.
    float _loadingTimeout = 5.0f;

    void Synchronize(SyncCallback callbackComplete) override;
    void Save(const std::string& json) override;
    std::optional<Utils::JSONNode> Load() override;
    std::optional<std::string> LoadText() override;
    Engine::Task<void> Delete() override;
    /// The time of the saved game's last commit, as its metadata gives it.
    std::optional<int64_t> WrittenAtTicks() override;

    bool IsCommitInFlight() const { return _isSavedProgress; }
    const std::string& QueuedText() const { return _queueSavedJson; }

private:
    Engine::Task<void> SynchronizeTimeout(float seconds);
    void SignIn();
    void OpenSaveData(bool withLoad);
    void LoadGameData(const Platform::SavedGameHandle& metadata);
    void CheckQueueSaved();
    void OnCommitted(Platform::SavedGameRequestStatus status, const std::string& json);

    Platform::SavedGameHandle _savedGameMetadata;
    std::string _savedJson;
    // `_savedJson` as parsed by the first Load since it changed.
    std::shared_ptr<const Utils::JSONNode> _parsed;
    bool _isSavedProgress = false;
    std::string _queueSavedJson;
    bool _isSaveDeleted = false;
};

}  // namespace Tavrick::Saves
