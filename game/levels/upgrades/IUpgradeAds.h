#pragma once

#include <functional>

namespace Tavrick::Game::Levels {

/// The rewarded advertisement an upgrade button offers when the player cannot pay: whether
/// one is ready for the upgrades placement, and showing it with a callback that tells whether
/// it was watched to the end. Bound in the service locator by whoever wraps the ads.
class IUpgradeAds {
public:
    virtual ~IUpgradeAds() = default;
    virtual bool IsAnyAdsReady() = 0;
    virtual void ShowAds(std::function<void(bool result)> callback) = 0;
};

}  // namespace Tavrick::Game::Levels
