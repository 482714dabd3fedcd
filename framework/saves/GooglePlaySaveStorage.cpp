/*
 * Keeps the save text in a cloud saved game through a chain of asynchronous client calls.
 * `Synchronize` starts a time-out and signs in; success leads to an open, then a read, and
 * `SynchronizeComplete` ends the wait. After that a `Save` commits through the open handle, and
 * each commit's answer drops the handle and opens the game again, which also sends any queued
 * text. `_savedGameMetadata`, `_isSavedProgress` and `_queueSavedJson` together decide whether a
 * text is sent now or waits. Client callbacks hold a `Ref` and return early when the storage is
 * gone.
 */
#include "framework/saves/GooglePlaySaveStorage.h"

#include <charconv>
#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"

namespace Tavrick::Saves {

using Platform::PlayGamesClient;
using Platform::SavedGameRequestStatus;

namespace {
// The shortest text that reads back as the same double, such as "5.25". That form needs at most 24
// characters, so the buffer suffices and the error code is not checked.
std::string DecimalText(double value) {
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}
}  // namespace

void GooglePlaySaveStorage::Synchronize(SyncCallback callbackComplete) {
    BaseStorage::Synchronize(std::move(callbackComplete));
    // Started before signing in, so that an answer arriving at once finds the time-out running and
    // `SynchronizeComplete` can stop it.
    StartCoroutine(SynchronizeTimeout(_loadingTimeout), "SynchronizeTimeout");
    SignIn();
}

Engine::Task<void> GooglePlaySaveStorage::SynchronizeTimeout(float seconds) {
    // Unscaled: a game paused at time scale 0 during start-up must not hold the storage forever.
    co_await Engine::WaitForSecondsUnscaled(seconds);
    Engine::Debug::Log(gameObject()->name + ": SynchronizeTimeout is end,   game time = " +
                           DecimalText(Engine::Time::realtimeSinceStartup),
                       this);
    SynchronizeComplete(false);
}

void GooglePlaySaveStorage::SignIn() {
    Engine::Debug::Log("GooglePlaySaveStorage: PlayGamesClientConfiguration", this);
    PlayGamesClient::InitializeInstance(true);
    PlayGamesClient::SetDebugLogEnabled(true);
    PlayGamesClient::Activate();
    Engine::Debug::Log("GooglePlaySaveStorage: init config = " + PlayGamesClient::ConfigurationText(), this);
    Engine::Debug::Log("PlayGamesPlatform.Instance = " + PlayGamesClient::InstanceText(), this);
    Engine::Ref<GooglePlaySaveStorage> self(this);
    PlayGamesClient::Authenticate(true, [self](Platform::SignInStatus status) {
        if (!self) return;
        Engine::Debug::Log(
            std::string("GooglePlaySaveStorage: sign in result = ") + Platform::SignInStatusName(status),
            self.Get());
        if (status != Platform::SignInStatus::Success) {
            self->SynchronizeComplete(false);
            return;
        }
        self->OpenSaveData(true);
    });
}

// Opens the saved game to get a fresh handle: with a load during synchronisation, without one when
// a handle is needed for writing. A failed open keeps the old handle and the queue as they were;
// during synchronisation the time-out then reports the failure.
void GooglePlaySaveStorage::OpenSaveData(bool withLoad) {
    Engine::Debug::Log("GooglePlaySaveStorage: savedGameClient = " + PlayGamesClient::SavedGameClientText(),
                       this);
    Engine::Ref<GooglePlaySaveStorage> self(this);
    PlayGamesClient::OpenWithAutomaticConflictResolution(
        SAVE_DATA_KEY, [self, withLoad](SavedGameRequestStatus status, Platform::SavedGameHandle handle) {
            if (!self) return;
            Engine::Debug::Log(std::string("GooglePlaySaveStorage: OnSavedGameOpened status = ") +
                                   Platform::SavedGameRequestStatusName(status),
                               self.Get());
            if (status != SavedGameRequestStatus::Success) {
                Engine::Debug::LogError("GooglePlaySaveStorage: not opened saved game", self.Get());
                return;
            }
            self->_savedGameMetadata = handle;
            if (withLoad) self->LoadGameData(handle);
            self->CheckQueueSaved();
        });
    Engine::Debug::Log("GooglePlaySaveStorage: OpenWithAutomaticConflictResolution", this);
}

void GooglePlaySaveStorage::LoadGameData(const Platform::SavedGameHandle& metadata) {
    Engine::Ref<GooglePlaySaveStorage> self(this);
    PlayGamesClient::ReadBinaryData(metadata, [self](SavedGameRequestStatus status, std::string bytes) {
        if (!self) return;
        Engine::Debug::Log(std::string("GooglePlaySaveStorage: OnSavedGameDataRead status = ") +
                               Platform::SavedGameRequestStatusName(status),
                           self.Get());
        if (status != SavedGameRequestStatus::Success) {
            Engine::Debug::LogError("GooglePlaySaveStorage: not read saved game", self.Get());
            return;
        }
        // The text has to be in place before `SynchronizeComplete`, whose callback may call `Load`
        // straight away. A saved game with no bytes still counts as synchronised, and `Load` then
        // returns nothing.
        self->_savedJson = std::move(bytes);
        self->_parsed.reset();
        self->SynchronizeComplete(true);
    });
}

// Commits the text, or queues it while a commit is running or no handle is open. The queue holds
// one text: if A is being committed when B and then C arrive, C replaces B, and C is committed
// after A's answer and the next open.
void GooglePlaySaveStorage::Save(const std::string& json) {
    if (!IsSynchronize) {
        Engine::Debug::Log("GooglePlaySaveStorage: Save failed - not synchronize", this);
        return;
    }
    if (!_savedGameMetadata || !_savedGameMetadata->IsOpen) {
        // Queued before the open is asked for, because the open's answer is what sends it, through
        // `CheckQueueSaved`.
        _queueSavedJson = json;
        OpenSaveData(false);
        return;
    }
    Engine::Debug::Log("GooglePlaySaveStorage: Save data = " + Engine::LogExcerpt(json), this);
    if (_isSavedProgress) {
        _queueSavedJson = json;
        return;
    }
    _isSavedProgress = true;
    // The clock time is stored in the saved game's played-time field, which is where
    // `WrittenAtTicks` reads it back.
    const int64_t playedTime = Engine::Clock::Now().ticks;
    Engine::Ref<GooglePlaySaveStorage> self(this);
    // The callback keeps its own copy of the text, since the caller's string may be gone when the
    // answer comes.
    PlayGamesClient::CommitUpdate(_savedGameMetadata, playedTime, json,
                                  [self, json](SavedGameRequestStatus status, Platform::SavedGameHandle) {
                                      if (self) self->OnCommitted(status, json);
                                  });
}

// Ends a commit, whether it succeeded or failed. On success the committed text becomes what `Load`
// and `LoadText` serve; on failure they keep serving the previous one.
void GooglePlaySaveStorage::OnCommitted(SavedGameRequestStatus status, const std::string& json) {
    if (status == SavedGameRequestStatus::Success) {
        _savedJson = json;
        _parsed.reset();
        Engine::Debug::Log("GooglePlaySaveStorage: save complete", this);
    } else {
        Engine::Debug::LogError(std::string("GooglePlaySaveStorage: write save game failed. Error = ") +
                                    Platform::SavedGameRequestStatusName(status),
                                this);
    }
    // A handle serves one commit, so the next write needs a new open. The in-flight mark is
    // cleared before that open, otherwise `CheckQueueSaved` would see a commit still running and
    // leave the queued text waiting.
    _savedGameMetadata.reset();
    _isSavedProgress = false;
    OpenSaveData(false);
}

void GooglePlaySaveStorage::CheckQueueSaved() {
    // The in-flight mark is cleared only by the commit's answer: an open that answers in the
    // meantime must not start a second commit beside it.
    if (_isSavedProgress || !_savedGameMetadata || _queueSavedJson.empty()) return;
    std::string text = std::move(_queueSavedJson);
    // Emptied before `Save`, which may queue the text again; clearing afterwards would lose it.
    // The move alone does not guarantee an empty string.
    _queueSavedJson.clear();
    Save(text);
}

std::optional<Utils::JSONNode> GooglePlaySaveStorage::Load() {
    if (!IsSynchronize || _savedJson.empty()) {
        Engine::Debug::Log("GooglePlaySaveStorage: Load failed - not synchronize", this);
        return std::nullopt;
    }
    Engine::Debug::Log("GooglePlaySaveStorage: Load", this);
    // Hands out a copy of the parsed document, so a caller's changes do not reach the kept one. A
    // text that fails to parse is not remembered, so the next call parses it and reports the error
    // again.
    if (_parsed) return *_parsed;
    std::string error;
    std::optional<Utils::JSONNode> node = Utils::JSON::Parse(_savedJson, &error);
    if (!node) Engine::Debug::LogError("GooglePlaySaveStorage: " + error, this);
    else _parsed = std::make_shared<const Utils::JSONNode>(*node);
    return node;
}

// Returns the text as read or committed, without parsing it, so malformed JSON comes back
// unchanged.
std::optional<std::string> GooglePlaySaveStorage::LoadText() {
    if (!IsSynchronize || _savedJson.empty()) return std::nullopt;
    return _savedJson;
}

std::optional<int64_t> GooglePlaySaveStorage::WrittenAtTicks() {
    // Zero or less counts as no time known. The handle is also absent between a commit's answer
    // and the next successful open, and the answer is then nothing too.
    if (!_savedGameMetadata || _savedGameMetadata->TotalTimePlayedTicks <= 0) return std::nullopt;
    return _savedGameMetadata->TotalTimePlayedTicks;
}

Engine::Task<void> GooglePlaySaveStorage::Delete() {
    co_await BaseStorage::Delete();
    _isSaveDeleted = false;
    // Without a signed-in client there is nothing to open, so the routine ends here instead of
    // waiting for an answer.
    if (!PlayGamesClient::Exists() || !PlayGamesClient::IsAuthenticated()) co_return;
    Engine::Ref<GooglePlaySaveStorage> self(this);
    PlayGamesClient::OpenWithAutomaticConflictResolution(
        SAVE_DATA_KEY, [self](SavedGameRequestStatus status, Platform::SavedGameHandle handle) {
            if (!self) return;
            if (status == SavedGameRequestStatus::Success)
                PlayGamesClient::Delete(handle);
            else
                Engine::Debug::LogError("GooglePlaySaveStorage: Delete error exception", self.Get());
            // Set whether or not the open succeeded, because the wait below ends on this flag; a
            // failed open must not hold the caller. The wait also ends when the storage itself is
            // destroyed.
            self->_isSaveDeleted = true;
        });
    // Named, not a temporary inside the co_await: g++ 12 destroys such a lambda twice, which
    // released the handle's hold on the storage once too often.
    std::function<bool()> deleted = [self] { return !self || self->_isSaveDeleted; };
    co_await Engine::WaitUntil(deleted);
}

}  // namespace Tavrick::Saves
