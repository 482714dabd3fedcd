#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

enum class SignInStatus {
    Success,
    UiSignInRequired,
    DeveloperError,
    NetworkError,
    InternalError,
    Canceled,
    Failed
};
enum class SavedGameRequestStatus {
    Success,
    TimeoutError,
    InternalError,
    AuthenticationError,
    BadInputError
};

const char* SignInStatusName(SignInStatus status);
const char* SavedGameRequestStatusName(SavedGameRequestStatus status);

/// A saved game as the client hands it out; `IsOpen` turns false once a commit consumed it.
struct SavedGameMetadata {
    std::string Filename;
    int64_t TotalTimePlayedTicks = 0;
    bool IsOpen = true;
};
using SavedGameHandle = std::shared_ptr<SavedGameMetadata>;

/// Stand-in for the cloud saved-games client. Saved games live as files in their own folder
/// under the data folder ("PlayGames"), so a second run finds them. Every call is recorded;
/// each answer arrives on the main thread one frame later unless a test scripts otherwise
/// (another outcome, more frames, at once, or never). Conflicts resolve by longest play time.
class PlayGamesClient {
public:
    /// How a scripted call answers: `frames` later (0: inside the call; negative: never).
    struct Answer {
        int status = 0;  // SignInStatus or SavedGameRequestStatus as a number
        int frames = 1;
    };

    // ---- the client ----
    static void InitializeInstance(bool enableSavedGames);
    static void SetDebugLogEnabled(bool enabled);
    static void Activate();
    static bool Exists() { return state().activated; }
    static bool IsAuthenticated() { return state().signedIn; }
    /// The configuration and client as text, for logs.
    static std::string ConfigurationText();
    static std::string InstanceText();
    static std::string SavedGameClientText();

    static void Authenticate(bool canPrompt, std::function<void(SignInStatus)> callback);
    static void OpenWithAutomaticConflictResolution(
        const std::string& name, std::function<void(SavedGameRequestStatus, SavedGameHandle)> callback);
    static void ReadBinaryData(SavedGameHandle handle,
                               std::function<void(SavedGameRequestStatus, std::string bytes)> callback);
    static void CommitUpdate(SavedGameHandle handle, int64_t playedTimeTicks, std::string bytes,
                             std::function<void(SavedGameRequestStatus, SavedGameHandle)> callback);
    static void Delete(SavedGameHandle handle);

    // ---- scripting and records ----
    static void ScriptSignIn(SignInStatus status, int frames = 1) {
        state().signIn.push_back({int(status), frames});
    }
    static void ScriptOpen(SavedGameRequestStatus status, int frames = 1) {
        state().open.push_back({int(status), frames});
    }
    static void ScriptRead(SavedGameRequestStatus status, int frames = 1) {
        state().read.push_back({int(status), frames});
    }
    static void ScriptCommit(SavedGameRequestStatus status, int frames = 1) {
        state().commit.push_back({int(status), frames});
    }
    /// A second copy on another device; the next open keeps whichever has played longer.
    static void ScriptConflictingCopy(std::string bytes, int64_t playedTimeTicks);
    /// The stored bytes of a saved game, or nothing.
    static std::optional<std::string> StoredData(const std::string& name);
    /// The folder that holds the saved games.
    static std::string Folder();
    /// "Authenticate", "Open saveDataKey", "Read", "Commit <bytes>", "Delete saveDataKey", ...
    static const std::vector<std::string>& Calls() { return state().calls; }
    /// Commits under way (sent, not yet answered).
    static int CommitsInFlight() { return state().commitsInFlight; }
    static int MaxCommitsInFlight() { return state().maxCommitsInFlight; }
    /// A commit's files go to the file writer's thread. By default its answer comes on the
    /// scripted frame and waits there for the disk if it must; with `afterWrites` it comes on
    /// the first frame after the files are stored instead, so no frame waits for the disk (the
    /// game's runner). Kept across resets.
    static void SetAnswerWhenStored(bool afterWrites);
    /// Forgets the scripts, the sign-in and the records; the stored files stay.
    static void ResetForTests() { state() = {}; }

private:
    struct State {
        bool initialized = false;
        bool savedGamesEnabled = false;
        bool debugLog = false;
        bool activated = false;
        bool signedIn = false;
        std::deque<Answer> signIn, open, read, commit;
        std::optional<std::pair<std::string, int64_t>> conflict;
        std::vector<std::string> calls;
        int commitsInFlight = 0;
        int maxCommitsInFlight = 0;
    };
    static State& state();
    static Answer Next(std::deque<Answer>& queue);
    static void Deliver(int frames, std::function<void()> answer);
};

}  // namespace Platform
