#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Platform {

/// The callbacks of a runtime-permission request; either may be empty.
struct PermissionCallbacks {
    std::function<void(const std::string& permission)> PermissionGranted;
    std::function<void(const std::string& permission)> PermissionDenied;
};

/// Stand-in for the phone's runtime permissions: granted permissions are kept for the process;
/// a request shows no dialog and answers as scripted (denied, one frame later, by default).
class AndroidPermission {
public:
    static bool HasUserAuthorizedPermission(const std::string& permission) {
        return state().granted.count(permission) > 0;
    }
    static void RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks);

    /// The next requests answer `grant` after `frames` frames (negative: never).
    static void ScriptAnswer(bool grant, int frames = 1) {
        state().grantNext = grant;
        state().answerFrames = frames;
    }

    struct State {
        std::set<std::string> granted;
        bool grantNext = false;
        int answerFrames = 1;
        std::vector<std::string> requests;
    };
    static State& state();
};

}  // namespace Platform
