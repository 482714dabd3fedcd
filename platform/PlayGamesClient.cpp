/*
 * Plays a cloud saved-games client on local files: each saved game is a pair, its bytes in one
 * file and its play time in another. A call records itself and takes its scripted answer straight
 * away, and the work and the callback follow when that answer is delivered. The expected order is
 * open, then read or commit with the handle that the open gave; a commit closes its handle, so the
 * next one needs a new open. Calls share one static State, while the choice of how commits wait
 * for the disk is kept outside it.
 */
#include "platform/PlayGamesClient.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Task.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "platform/StandIn.h"

namespace Platform {

namespace {

// The two paths differ just in the ending: "slot" gives "slot.bin" for the bytes and "slot.played"
// for the play time as decimal text.
std::string PathOf(const std::string& name) {
    return PlayGamesClient::Folder() + "/" + name + ".bin";
}
std::string MetaPathOf(const std::string& name) {
    return PlayGamesClient::Folder() + "/" + name + ".played";
}

// A saved game's files are written whole and atomically, as the real service never shows half a
// commit.
bool WriteWhole(const std::string& path, const std::string& bytes) {
    std::string error;
    if (Engine::File::WriteAtomic(path, bytes, &error)) return true;
    Engine::Debug::LogError("PlayGamesClient: " + error);
    return false;
}

// Whether every write of `tickets` is in place; each failure is logged.
bool Stored(const std::vector<Engine::FileWriter::Ticket>& tickets) {
    bool stored = true;
    // Goes on after a failure, so that the failures of later tickets are taken and logged too.
    for (Engine::FileWriter::Ticket t : tickets)
        if (std::optional<std::string> failure = Engine::FileWriter::TakeFailure(t)) {
            Engine::Debug::LogError("PlayGamesClient: " + *failure);
            stored = false;
        }
    return stored;
}

// Takes its parameters by value because the coroutine goes on over later frames, when the caller's
// variables are gone.
Engine::Task<void> AnswerOnceWritten(std::vector<Engine::FileWriter::Ticket> tickets,
                                     std::function<void(bool)> then) {
    for (;;) {
        bool ended = true;
        for (Engine::FileWriter::Ticket t : tickets) ended = ended && Engine::FileWriter::IsDone(t);
        if (ended) break;
        co_await Engine::NextFrame();
    }
    then(Stored(tickets));
}

// Runs `then` with whether every write of `tickets` is in place, once they have ended. On the
// frame the answer was scripted for, waiting for the disk if need be (so tests see answers
// on the frames they script), or, with `AnswerWhenStored`, on the first frame after the writes
// ended, so that no frame waits for the disk.
void AfterWrites(std::vector<Engine::FileWriter::Ticket> tickets, bool whenStored,
                 std::function<void(bool)> then) {
    if (whenStored) {
        Engine::RunTask(AnswerOnceWritten(std::move(tickets), std::move(then)));
        return;
    }
    // Waits for all tickets before looking at any failure, since a write that has not ended cannot
    // yet tell how it went.
    for (Engine::FileWriter::Ticket t : tickets) Engine::FileWriter::WaitFor(t);
    then(Stored(tickets));
}

// A missing file or text without a leading number counts as 0 ticks, so a conflicting copy with 1
// tick or more wins against it.
int64_t PlayedTicks(const std::string& name) {
    auto text = Engine::File::Read(MetaPathOf(name));
    if (!text) return 0;
    try {
        return std::stoll(*text);
    } catch (...) {
        return 0;
    }
}

}  // namespace

// The switch has no default, so a compiler that checks enum switches can point out a member
// without a name. A number cast from outside the enum ends at "Unknown".
const char* SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::UiSignInRequired:
            return "UiSignInRequired";
        case SignInStatus::DeveloperError:
            return "DeveloperError";
        case SignInStatus::NetworkError:
            return "NetworkError";
        case SignInStatus::InternalError:
            return "InternalError";
        case SignInStatus::Canceled:
            return "Canceled";
        case SignInStatus::Failed:
            return "Failed";
    }
    return "Unknown";
}

const char* SavedGameRequestStatusName(SavedGameRequestStatus status) {
    switch (status) {
        case SavedGameRequestStatus::Success:
            return "Success";
        case SavedGameRequestStatus::TimeoutError:
            return "TimeoutError";
        case SavedGameRequestStatus::InternalError:
            return "InternalError";
        case SavedGameRequestStatus::AuthenticationError:
            return "AuthenticationError";
        case SavedGameRequestStatus::BadInputError:
            return "BadInputError";
    }
    return "Unknown";
}

namespace {
// Kept out of State because ResetForTests replaces the whole State, which would otherwise undo the
// choice.
bool answerWhenStored = false;
}

void PlayGamesClient::SetAnswerWhenStored(bool afterWrites) {
    answerWhenStored = afterWrites;
}

PlayGamesClient::State& PlayGamesClient::state() {
    static State s;
    return s;
}

std::string PlayGamesClient::Folder() {
    return Engine::Application::persistentDataPath() + "/PlayGames";
}

// Takes the oldest scripted answer. An empty queue gives a default Answer, status 0 after 1 frame,
// and 0 is Success in both status enums; Success must therefore stay their first member.
// ScriptSignIn(SignInStatus::Canceled, 3) queues {5, 3}, and the cast in Authenticate turns the 5
// back into Canceled.
PlayGamesClient::Answer PlayGamesClient::Next(std::deque<Answer>& queue) {
    if (queue.empty()) return {};
    Answer a = queue.front();
    queue.pop_front();
    return a;
}

void PlayGamesClient::Deliver(int frames, std::function<void()> answer) { AnswerLater(frames, std::move(answer)); }

void PlayGamesClient::InitializeInstance(bool enableSavedGames) {
    state().initialized = true;
    state().savedGamesEnabled = enableSavedGames;
    state().calls.push_back("InitializeInstance");
}

void PlayGamesClient::SetDebugLogEnabled(bool enabled) {
    state().debugLog = enabled;
}

void PlayGamesClient::Activate() {
    state().activated = true;
    state().calls.push_back("Activate");
}

std::string PlayGamesClient::ConfigurationText() {
    return std::string("PlayGamesClientConfiguration(savedGames=") +
           (state().savedGamesEnabled ? "on" : "off") + ")";
}
std::string PlayGamesClient::InstanceText() {
    return std::string("PlayGamesPlatform(stand-in, ") + (state().activated ? "active" : "inactive") + ")";
}
std::string PlayGamesClient::SavedGameClientText() {
    return "SavedGameClient(stand-in, " + Folder() + ")";
}

void PlayGamesClient::Authenticate(bool canPrompt, std::function<void(SignInStatus)> callback) {
    state().calls.push_back(canPrompt ? "Authenticate prompt" : "Authenticate silent");
    // The script is consumed at the call and not at the delivery, so answers match calls in call
    // order even when a later call has fewer frames to wait.
    Answer a = Next(state().signIn);
    Deliver(a.frames, [status = static_cast<SignInStatus>(a.status), callback = std::move(callback)] {
        // Set before the callback runs, so IsAuthenticated already tells the new outcome inside
        // it. Any status but Success also clears an earlier sign-in.
        state().signedIn = status == SignInStatus::Success;
        if (callback) callback(status);
    });
}

void PlayGamesClient::OpenWithAutomaticConflictResolution(
    const std::string& name, std::function<void(SavedGameRequestStatus, SavedGameHandle)> callback) {
    state().calls.push_back("Open " + name);
    Answer a = Next(state().open);
    Deliver(a.frames,
            [name, status = static_cast<SavedGameRequestStatus>(a.status), callback = std::move(callback)] {
                // A failed open returns before the conflict is looked at, so a scripted
                // conflicting copy waits for the next open that succeeds.
                if (status != SavedGameRequestStatus::Success) {
                    if (callback) callback(status, nullptr);
                    return;
                }
                // The copy carries no name, so it meets whichever game is opened next. With 500
                // ticks stored, a copy of 800 replaces both files; one of 500 is dropped, since a
                // tie keeps the stored game. Either way the copy is used up.
                if (auto& conflict = state().conflict) {
                    // Automatic resolution: the copy that has been played longer wins.
                    if (conflict->second > PlayedTicks(name)) {
                        WriteWhole(PathOf(name), conflict->first);
                        WriteWhole(MetaPathOf(name), std::to_string(conflict->second));
                    }
                    conflict.reset();
                }
                // Built after the conflict is settled, so the ticks are those of the winner. A
                // name without files still opens, with 0 ticks; each open makes its own handle,
                // and closing one does not close another.
                auto handle = std::make_shared<SavedGameMetadata>();
                handle->Filename = name;
                handle->TotalTimePlayedTicks = PlayedTicks(name);
                if (callback) callback(status, handle);
            });
}

void PlayGamesClient::ReadBinaryData(SavedGameHandle handle,
                                     std::function<void(SavedGameRequestStatus, std::string)> callback) {
    state().calls.push_back("Read");
    Answer a = Next(state().read);
    Deliver(a.frames,
            [handle, status = static_cast<SavedGameRequestStatus>(a.status), callback = std::move(callback)] {
                // Checked at delivery, so a commit made on the same handle while the read is
                // waiting turns this answer into BadInputError, whatever status was scripted.
                if (!handle || !handle->IsOpen) {
                    if (callback) callback(SavedGameRequestStatus::BadInputError, {});
                    return;
                }
                std::string bytes;
                // A game without a data file reads as Success with empty bytes, which is how a
                // newly opened game looks to the caller.
                if (status == SavedGameRequestStatus::Success)
                    bytes = Engine::File::Read(PathOf(handle->Filename)).value_or("");
                if (callback) callback(status, std::move(bytes));
            });
}

void PlayGamesClient::CommitUpdate(SavedGameHandle handle, int64_t playedTimeTicks, std::string bytes,
                                   std::function<void(SavedGameRequestStatus, SavedGameHandle)> callback) {
    state().calls.push_back("Commit " + bytes);
    Answer a = Next(state().commit);
    // Must be read before the next line closes the handle. Closing it here, and not when the
    // answer comes, makes a second commit on the same handle fail even while the first is still
    // under way.
    const bool usable = handle && handle->IsOpen;
    if (handle) handle->IsOpen = false;
    // Counted for unusable handles too, since they get an answer that counts down again. A commit
    // scripted never to answer stays in the count. Two overlapping commits raise the maximum to 2,
    // and it stays there after both have ended.
    ++state().commitsInFlight;
    state().maxCommitsInFlight = std::max(state().maxCommitsInFlight, state().commitsInFlight);
    auto status = static_cast<SavedGameRequestStatus>(a.status);
    // Overrides the script, and also keeps a null handle away from the code below that reads its
    // Filename.
    if (!usable) status = SavedGameRequestStatus::BadInputError;
    // The lambda is mutable so that the bytes can be moved on to the writer; in a const lambda the
    // same std::move would copy them.
    Deliver(a.frames, [handle, playedTimeTicks, bytes = std::move(bytes), status,
                       callback = std::move(callback)]() mutable {
        auto answer = [handle, playedTimeTicks, callback](SavedGameRequestStatus answered) {
            // Counted down before the callback, so a callback that starts the next commit does not
            // make the two look overlapped.
            --state().commitsInFlight;
            SavedGameHandle updated;
            if (answered == SavedGameRequestStatus::Success) {
                // The caller gets a closed copy with the new play time, while the handle it passed
                // in keeps its old ticks. After a failure the handle in the answer is null.
                updated = std::make_shared<SavedGameMetadata>(*handle);
                updated->TotalTimePlayedTicks = playedTimeTicks;
                updated->IsOpen = false;
            }
            if (callback) callback(answered, updated);
        };
        if (status != SavedGameRequestStatus::Success) {
            answer(status);
            return;
        }
        // The files go to the writer thread; the answer waits for them, as the real service
        // answers once the commit is stored, and a commit that could not be stored is not a
        // success.
        std::vector<Engine::FileWriter::Ticket> writes{
            Engine::FileWriter::Write(PathOf(handle->Filename), std::move(bytes)),
            Engine::FileWriter::Write(MetaPathOf(handle->Filename), std::to_string(playedTimeTicks))};
        // answerWhenStored is read here, when the scripted frame has come, so a change made after
        // the CommitUpdate call still applies to this commit.
        AfterWrites(std::move(writes), answerWhenStored, [answer](bool stored) {
            answer(stored ? SavedGameRequestStatus::Success : SavedGameRequestStatus::InternalError);
        });
    });
}

void PlayGamesClient::Delete(SavedGameHandle handle) {
    if (!handle) return;
    state().calls.push_back("Delete " + handle->Filename);
    // The writer is told to discard these paths before the files are removed; in the other order a
    // write still queued could put a file back after its removal.
    Engine::FileWriter::Discard(PathOf(handle->Filename));
    Engine::FileWriter::Discard(MetaPathOf(handle->Filename));
    std::error_code ec;
    // The overload with an error code does not throw on a failed removal, and a missing file is no
    // error, so a game that was opened but not yet committed can be deleted too.
    std::filesystem::remove(PathOf(handle->Filename), ec);
    std::filesystem::remove(MetaPathOf(handle->Filename), ec);
}

void PlayGamesClient::ScriptConflictingCopy(std::string bytes, int64_t playedTimeTicks) {
    // Holds one copy at a time: a second call before the next successful open replaces the first.
    state().conflict = std::make_pair(std::move(bytes), playedTimeTicks);
}

std::optional<std::string> PlayGamesClient::StoredData(const std::string& name) {
    return Engine::File::Read(PathOf(name));
}

}  // namespace Platform
