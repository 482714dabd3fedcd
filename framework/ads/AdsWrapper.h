#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/config/Constants.h"
#include "framework/contracts/AdsCallbackResult.h"
#include "framework/contracts/RewardData.h"

namespace Tavrick::Ads {
class IAdsManager;
}

namespace Tavrick::Wrappers {

enum class AdsType : int {
    Reward = 0,
    Interstitial = 1,
};

/// One placement of the scene's ad wrapper.
struct AdsData {
    PLACE place = PLACE::Loading;
    AdsType adsType = AdsType::Reward;
    bool increaseCounter = false;
    /// Seconds of game time between the advertisement's end and the answer.
    float CallbackDelay = 0.0f;
    /// Seconds of game time before the advertisement is asked for.
    float StartAdsDelay = 0.0f;
};

/// The older scene form of the ad wrapper, configured per placement in the scene; scene events
/// call its operations. It can show the banner when it starts and an interstitial when the
/// application returns from a pause. Each `ShowAds` is answered exactly once.
class AdsWrapper : public Engine::Behaviour {
public:
    using Callback = std::function<void(PLACE place, bool result)>;

    PLACE LastAdsPlace() const { return _lastAdsPlace; }
    void AddAdSetting(AdsData data) { _adsSettings.push_back(data); }
    std::vector<Currency::CurrencyReward> GetAdsRewards(PLACE place);
    /// The ads service's amount, 0 without one.
    int GetAdsReward(PLACE place);
    void SetInterstitialInterval(PLACE place);
    /// The first row of the placement asks the service for its kind; no row: false.
    bool IsAdsReadyToShow(PLACE place);
    void ShowAds(PLACE place, Callback callback);

    std::vector<AdsData> _adsSettings;
    PLACE _bannerPlace = PLACE::Loading;
    PLACE _onPausePlace = PLACE::Loading;
    bool _activateBanner = false;
    bool _activateOnPause = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    Engine::Task<void> ShowBannerWhenReady();
    Engine::Task<void> ShowRoutine(AdsData data, Callback callback);
    /// Ends a running show, answering its caller (place, false).
    void StopRunningShow();
    void Answer(const Callback& callback, PLACE place, bool result);
    const AdsData* FindSetting(PLACE place) const;
    bool RewardEnded() const;

    void OnRewardStarted(PLACE place);
    void OnRewardCompleted(PLACE place);
    void OnRewardCanceled(PLACE place);
    void OnRewardError(PLACE place);

    bool _adsOnPause = false;
    PLACE _lastAdsPlace = PLACE::Project;
    Engine::Ref<Ads::IAdsManager> _adsManager;
    bool _interstitialShowing = false;
    AdsShowState _rewardAdState = AdsShowState::Empty;
    Engine::RoutineHandle _delayRoutine;

    // The running show's caller, so a show stopped by the next one is still answered.
    Callback _runningCallback;
    PLACE _runningPlace = PLACE::Loading;
    uint64_t _showId = 0;
    // Set by the service's closed event during the running interstitial.
    bool _interstitialClosed = false;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavrick::Wrappers
