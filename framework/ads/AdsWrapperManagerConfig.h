#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "framework/config/Constants.h"

/// A reward amount per placement that the ad wrapper answers before asking the ads service.
struct Reward {
    Tavrick::PLACE Place = Tavrick::PLACE::Loading;
    /// -1 counts as no row.
    int reward = 0;

    TAVRICK_RECORD(Place, reward)
};

namespace Tavrick::Wrappers {

/// Settings of `AdsWrapperManager` ("ServiceConfigs/AdsWrapperManagerConfig"; no remote overlay).
class AdsWrapperManagerConfig : public Engine::ScriptableObject {
public:
    /// False refuses every request with `Disabled` and shows no banner.
    bool enabled = true;
    /// The time scale stands at 0 while a rewarded or interstitial advertisement is on screen.
    bool changeTimeScale = true;
    /// Written when the asset is missing; the banner shows at the placement `Initialize` names.
    PLACE bannerPlace = PLACE::Loading;
    /// Path of the registered preloader overlay template; empty: none.
    std::string preloaderPrefab;
    /// Inside the engine's editor, show routines end at once as if completed.
    bool editorMode = true;
    float adsPreloaderShowDurationSeconds = 2.0f;
    float checkRewardAdsReadyDelay = 5.0f;
    /// Reward amounts per placement; the first row of a placement wins.
    std::vector<Reward> Rewards;

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, enabled, changeTimeScale, bannerPlace, preloaderPrefab,
                         editorMode, adsPreloaderShowDurationSeconds, checkRewardAdsReadyDelay, Rewards)
};

}  // namespace Tavrick::Wrappers
