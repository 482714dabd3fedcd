/*
 * Marks the end of the first session by storing a preference, either on a direct call or when the
 * app resumes late enough after a pause.
 */
#include "game/levels/settings/FirstSessionHelper.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"

namespace Tavrick {

// Created empty on first use and shared by every caller, so a resume with no earlier pause
// completes nothing.
std::optional<float>& FirstSessionHelper::PauseDeadline() {
    static std::optional<float> deadline;
    return deadline;
}

bool FirstSessionHelper::IsFirstSession() { return !Engine::PlayerPrefs::HasKey(FirstSessionPrefKey); }

void FirstSessionHelper::CompleteFirstSession() {
    Engine::Debug::Log("End first session!");
    Engine::PlayerPrefs::SetInt(FirstSessionPrefKey, 1);
}

void FirstSessionHelper::CheckAppIsPaused(bool paused) {
    if (!IsFirstSession()) return;
    if (paused) {
        PauseDeadline() = static_cast<float>(Engine::Time::time) + PauseDelaySeconds;
    } else if (PauseDeadline() && Engine::Time::time > *PauseDeadline()) {
        // The comparison is strict: a pause at 100 sets the deadline to 400, so a resume at
        // exactly 400 keeps the first session going and one at 401 ends it.
        CompleteFirstSession();
    }
}

}  // namespace Tavrick
