/*
 * Shows its object at once in a debug build; elsewhere hides it and, if the settings allow, waits
 * for a quick series of releases to show it. The updates come through MonoHelper, because the
 * object is inactive while it waits.
 */
#include "support/debug/EnableInDebugAndProductionBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/services/MonoHelper.h"
#include "support/debug/BuildGates.h"
#include "support/debug/DebugUnlockSettings.h"

namespace Tavrick::Debuging {

void EnableInDebugAndProductionBuild::Awake() { _isDebugBuild = IsDebugBuild(); }

void EnableInDebugAndProductionBuild::Start() {
    if (!_isDebugBuild) {
        const DebugUnlockSettings& settings = DebugUnlockSettings::Current();
        if (settings.ReleaseUnlockEnabled) {
            _unlockCount = settings.UnlockTapCount;
            _tapInterval = settings.UnlockTapInterval;
            MonoHelper::Initialize();
            MonoHelper::AddOnUpdate(this);
            _listening = true;
        }
    }
    gameObject()->SetActive(_isDebugBuild);
}

void EnableInDebugAndProductionBuild::OnUpdate() {
    if (_isDebugBuild || !PrimaryPointerReleased()) return;
    const auto now = static_cast<float>(Engine::Time::unscaledTime);
    // A late release restarts the count at 0, not 1. With a limit of 10, the count must reach 11,
    // which takes that release and 11 quick ones after it.
    if (now <= _nextTapTime) ++_touchCounter;
    else _touchCounter = 0;
    _nextTapTime = now + _tapInterval;
    if (_touchCounter > _unlockCount) {
        _isDebugBuild = true;
        gameObject()->SetActive(true);
        StopListening();
    }
}

void EnableInDebugAndProductionBuild::OnDestroy() { StopListening(); }

void EnableInDebugAndProductionBuild::StopListening() {
    // Both the unlock and OnDestroy come here; the flag lets only the first call unregister.
    if (!_listening) return;
    _listening = false;
    MonoHelper::RemoveFromUpdate(this);
}

}  // namespace Tavrick::Debuging
