#pragma once

#include "engine/core/Component.h"
#include "framework/services/IUpdate.h"

namespace Tavrick::Debuging {

/// A developer object that a development build shows at once and a release build hides until
/// a hidden tap sequence (releases of the primary pointer anywhere, each within the interval of
/// the one before) unlocks it for the object's life. The sequence is heard only when
/// `DebugUnlockSettings` allows release unlocks.
class EnableInDebugAndProductionBuild : public Engine::Behaviour, public IUpdate {
public:
    void OnUpdate() override;
    /// Whether the per-frame listener is registered.
    bool IsListening() const { return _listening; }

    bool _isDebugBuild = false;
    int _touchCounter = 0;
    float _nextTapTime = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StopListening();

    bool _listening = false;
    int _unlockCount = 0;
    float _tapInterval = 0;
};

}  // namespace Tavrick::Debuging
