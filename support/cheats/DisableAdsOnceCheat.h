#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrick::Ads {
class IAdsManager;
}

namespace Tavrick::Cheats {

/// Switches interstitial, banner and on-resume advertisements off for the rest of the run.
class DisableAdsOnceCheat : public Engine::Behaviour {
public:
    void Disable();

    /// Taken from the locator at the first frame, or at the call when it was missing then.
    Engine::Ref<Ads::IAdsManager> _adsManager;

protected:
    void Start() override;
};

}  // namespace Tavrick::Cheats
