#pragma once

#include <optional>
#include <string_view>

namespace Tavrick {

/// A first-session marker: the first session lasts until `CompleteFirstSession` stores the
/// preference "first-session-prefkey".
class FirstSessionHelper {
public:
    static constexpr std::string_view FirstSessionPrefKey = "first-session-prefkey";
    static constexpr float PauseDelaySeconds = 300;

    /// True while the preference is absent.
    static bool IsFirstSession();
    /// Logs "End first session!" and stores the preference as 1.
    static void CompleteFirstSession();
    /// During the first session: a pause remembers game time + `PauseDelaySeconds`; a resume
    /// past that deadline completes the first session.
    static void CheckAppIsPaused(bool paused);

    static void ResetForTests() { PauseDeadline().reset(); }

private:
    static std::optional<float>& PauseDeadline();
};

}  // namespace Tavrick
