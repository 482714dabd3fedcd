#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/config/Constants.h"
#include "framework/contracts/AdsCallbackResult.h"
#include "framework/contracts/RewardData.h"

namespace Engine {
class GameObject;
}
namespace Tavrick::Ads {
class IAdsManager;
}

namespace Tavrick::Wrappers {

class AdsWrapperManagerConfig;

/// The one object through which gameplay asks for an advertisement: a rewarded one when ready,
/// else an interstitial, else a failed answer at once. Each accepted request runs one routine
/// on the persistent MonoHelper object and is answered exactly once, on a later frame, with an
/// `AdsCallbackResult`. Created on first use, initialised once; main thread only.
class AdsWrapperManager {
public:
    using Callback = std::function<void(AdsCallbackResult)>;
    using ReadyCallback = std::function<void(bool ready, PLACE place)>;

    static AdsWrapperManager& Instance();
    /// Drops the manager; test fixtures call it after the engine reset (its routines capture it).
    static void ResetForTests();

    AdsWrapperManager();
    ~AdsWrapperManager();
    AdsWrapperManager(const AdsWrapperManager&) = delete;
    AdsWrapperManager& operator=(const AdsWrapperManager&) = delete;

    bool IsInitialized() const { return _initialized; }
    /// Once per process: reads the configuration (or makes one from the arguments), takes the
    /// ads service and shows the banner at `bannerPlace` one frame later.
    void Initialize(PLACE bannerPlace, bool changeTimeScaleOnShow);

    bool IsAnyAdsReady(PLACE place);
    bool IsRewardAdsReadyToShow(PLACE place);
    /// The ads service counts every such query against the placement's skip counts.
    bool IsInterstitialAdsReadyToShow(PLACE place, bool increaseCounter);

    /// A rewarded advertisement when one is ready, else an interstitial, else {place, false,
    /// `Error`} before returning. The callback may be empty.
    void ShowAds(PLACE place, Callback callback);
    void ShowRewardAds(PLACE place, Callback callback);
    void ShowInterstitialAds(PLACE place, Callback callback);

    std::vector<Currency::CurrencyReward> GetAdsRewards(PLACE place);
    /// The configuration's first row for the placement, else the ads service's amount, else 0.
    int GetAdsReward(PLACE place);
    void SetInterstitialInterval(PLACE place);
    /// After `delay` seconds of game time (a positive `delay` becomes the new default), calls back
    /// with the rewarded readiness of the placement. Each call is a further check.
    void CheckRewardAdsIsReady(PLACE place, ReadyCallback callback, float delay);
    /// Shows the preloader overlay for the configured seconds of unscaled time.
    Engine::Task<void> ShowOrCreatePreloader();

    AdsShowState RewardAdState() const { return _rewardAdState; }
    AdsShowState InterstitialState() const { return _interstitialState; }
    const AdsWrapperManagerConfig& Config() const { return *_config; }

private:
    // One running request of a kind; `id` 0 when none runs.
    struct Request {
        uint64_t id = 0;
        PLACE place = PLACE::Loading;
        bool ended = false;
        bool holdsTimeScale = false;
        Engine::SubscriptionSet subscriptions;
    };

    Engine::Task<void> BannerRoutine(PLACE bannerPlace);
    Engine::Task<void> RewardedRoutine(PLACE place, Callback callback, uint64_t id);
    Engine::Task<void> InterstitialRoutine(PLACE place, Callback callback, uint64_t id);
    Engine::Task<void> CheckRewardAdsRoutine(PLACE place, ReadyCallback callback);
    int GetRewardForPlace(PLACE place) const;
    bool InEditorMode() const;

    void OnRewardStarted(PLACE place);
    void OnRewardCompleted(PLACE place, const std::string& customReward);
    void OnRewardCanceled(PLACE place);
    void OnRewardError(PLACE place);
    void OnRewardReady();
    void OnInterstitialReadyHandler();
    void OnInterstitialShowedHandler();
    void OnInterstitialClosedHandler();
    void OnBanerShowedHandler();

    /// Ends the rewarded request (the first end wins) and gives the time scale back.
    void EndReward(AdsShowState state);
    void EndInterstitial(AdsShowState state);
    void HoldTimeScale(Request& request);
    void ReleaseTimeScale(Request& request);
    static void Answer(const Callback& callback, AdsCallbackResult result);

    static inline std::unique_ptr<AdsWrapperManager> _instance;

    AdsShowState _rewardAdState = AdsShowState::Empty;
    AdsShowState _interstitialState = AdsShowState::Empty;
    Engine::Ref<Engine::GameObject> _adsPreloaderInstance;
    std::unique_ptr<AdsWrapperManagerConfig> _config;
    bool _initialized = false;
    Engine::Ref<Ads::IAdsManager> _adsManager;

    // `enabled` false: every request is refused for the whole run.
    bool _disabled = false;
    Request _reward;
    Request _interstitial;
    uint64_t _nextRequestId = 0;
    // Time-scale holds of both kinds; the scale found by the first comes back with the last.
    int _timeScaleHolds = 0;
    float _timeScaleBefore = 1.0f;
    Engine::Subscription _bannerShowed;
    // The actions handed to the ads service may outlive the manager (tests drop it).
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tavrick::Wrappers
