#pragma once

#include "framework/services/Service.h"
#include "game/levels/upgrades/IUpgradeAds.h"

namespace Tavrick::Game::Levels {

/// The upgrade buttons' rewarded advertisement through the process-wide ad wrapper, at the
/// upgrades placement; a start-up service so the locator holds it under `IUpgradeAds`.
class UpgradeWrapperAds : public Service, public IUpgradeAds {
    TAVRICK_SERVICE_BIND(IUpgradeAds)

public:
    bool IsAnyAdsReady() override;
    /// The callback gets true only for a completed advertisement of the upgrades placement.
    void ShowAds(std::function<void(bool result)> callback) override;
};

}  // namespace Tavrick::Game::Levels
