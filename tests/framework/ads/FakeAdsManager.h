#pragma once

// A scriptable ads service for the wrapper tests: it answers readiness from flags, keeps the
// callbacks of the last show request and lets the test raise the service's events in the
// service's own order (event first, then the caller's action).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/framework/ServiceFakes.h"

namespace AdsFakes {

using Tavrick::PLACE;

class FakeAdsManager : public ServiceFakes::AdsManagerStub {
public:
    /// How a show request is answered inside the call.
    enum class ShowMode {
        Hold,        // started (rewarded) or shown (interstitial); the test ends it
        RefuseNow,   // the caller's failure (or close) action at once, no event
        NoAdLoaded,  // rewarded: `RewardErrorShowed` and the failure action at once
    };

    bool rewardedReady = false;
    bool interstitialReady = false;
    ShowMode mode = ShowMode::Hold;
    int rewardedShows = 0;
    int interstitialShows = 0;
    int interstitialQueries = 0;
    int bannerShows = 0;
    PLACE lastPlace = PLACE::Loading;
    PLACE bannerPlace = PLACE::Loading;
    int rewardInt = 0;
    std::string rewardString;
    Engine::TimeSpan cooldown;
    bool bannerShown = false;
    int bannerHides = 0;
    std::vector<PLACE> bannerRequests;
    std::vector<Tavrick::Currency::CurrencyReward> rewardCurrency;
    Action onSuccess, onFailure, onShowed, onClosed;

    // The test's side of the network.
    void StartReward() { rewardStarted.Invoke(lastPlace); }
    void CompleteReward() {
        rewardCompleted.Invoke(lastPlace, "");
        Run(onSuccess);
    }
    void CancelReward() {
        rewardCanceled.Invoke(lastPlace);
        Run(onFailure);
    }
    void FailReward() {
        rewardErrorShowed.Invoke(lastPlace);
        Run(onFailure);
    }
    void CloseInterstitial() {
        interstitialClosed.Invoke();
        Run(onClosed);
    }
    /// The permission popup declined: only the request's close action.
    void DeclineInterstitial() { Run(onClosed); }

    bool IsAnyInterstitialReady(PLACE, bool) override {
        ++interstitialQueries;
        return interstitialReady;
    }
    void ShowInterstitial(PLACE place, Action showed, Action closed) override {
        ++interstitialShows;
        lastPlace = place;
        onShowed = std::move(showed);
        onClosed = std::move(closed);
        if (mode == ShowMode::RefuseNow) {
            Run(onClosed);
            return;
        }
        interstitialShowed.Invoke();
        Run(onShowed);
    }
    void ProlongInterstitialIntervalDelayTime(PLACE place) override { prolonged.push_back(place); }
    bool IsAnyRewardedReady(PLACE) override { return rewardedReady; }
    void ShowRewarded(PLACE place, const std::string&, Action success, Action failure) override {
        ++rewardedShows;
        lastPlace = place;
        onSuccess = std::move(success);
        onFailure = std::move(failure);
        if (mode == ShowMode::RefuseNow)
            Run(onFailure);
        else if (mode == ShowMode::NoAdLoaded)
            FailReward();
        else
            StartReward();
    }
    Engine::TimeSpan GetTimeForRewardedReady(PLACE) override { return cooldown; }
    std::string GetAdsPlaceRewardString(PLACE) override { return rewardString; }
    int GetAdsPlaceRewardInt(PLACE) override { return rewardInt; }
    std::vector<Tavrick::Currency::CurrencyReward> GetAdsPlaceRewardCurrency(PLACE) override {
        return rewardCurrency;
    }
    bool IsBannerReady(PLACE) override { return true; }
    void ShowBanner(PLACE place) override {
        ++bannerShows;
        bannerPlace = place;
        bannerShown = true;
        bannerRequests.push_back(place);
        bannerShowed.Invoke();
    }
    void HideBanners() override {
        ++bannerHides;
        bannerShown = false;
    }
    bool IsBannerShowed() override { return bannerShown; }
    PLACE GetCurrentBannerAdsPlace() override { return bannerPlace; }
    std::string AdsPlatformName() override { return "Fake"; }

    std::vector<PLACE> prolonged;

private:
    // A copy: the action may start a request that replaces it.
    static void Run(const Action& action) {
        if (Action copy = action) copy();
    }
};

}  // namespace AdsFakes
