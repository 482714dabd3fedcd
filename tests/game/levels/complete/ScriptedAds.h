#pragma once

// An ads service scripted per placement: ready or not, and how a shown rewarded advertisement
// ends (completes, is cancelled, fails) after a number of frames, raising the service's events
// in its own order (event first, then the caller's action). Interstitials are never ready, so
// the wrapper's answer is exactly the rewarded one.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/contracts/IAdsManager.h"

namespace CompleteTest {

using Tavrick::PLACE;

class ScriptedAds : public Tavrick::Ads::IAdsManager {
public:
    enum class End { Complete, Cancel, Fail };
    struct Script {
        bool ready = false;
        End end = End::Complete;
        int frames = 2;
    };

    ScriptedAds() {
        _hook = Engine::AddFrameHook(Engine::FramePhase::Input, [this] { Tick(); });
    }
    ~ScriptedAds() override { Engine::RemoveFrameHook(_hook); }
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;

    /// Ready at `place`, ending as told.
    void Ready(PLACE place, End end = End::Complete, int frames = 2) { scripts[place] = {true, end, frames}; }
    void NotReady(PLACE place) { scripts[place] = {false, End::Complete, 0}; }
    /// Every placement ready with the same ending.
    void AllReady(End end = End::Complete) {
        allReady = true;
        allEnd = end;
    }
    int Shows(PLACE place) const {
        int n = 0;
        for (PLACE p : shows) n += p == place;
        return n;
    }

    std::map<PLACE, Script> scripts;
    bool allReady = false;
    End allEnd = End::Complete;
    std::vector<PLACE> shows;
    std::map<PLACE, int> rewardInts;

    Engine::Event<> rectChanged, rewardReady, bannerShowed, interstitialReady, interstitialShowed, interstitialClosed,
        appOpenReady, appOpenShowed, appOpenClosed;
    Engine::Event<PLACE> rewardStarted, rewardErrorShowed, rewardCanceled;
    Engine::Event<PLACE, std::string> rewardCompleted;

    Engine::Event<>& RectChanged() override { return rectChanged; }
    Engine::Event<>& RewardReady() override { return rewardReady; }
    Engine::Event<PLACE>& RewardStarted() override { return rewardStarted; }
    Engine::Event<PLACE, std::string>& RewardCompleted() override { return rewardCompleted; }
    Engine::Event<PLACE>& RewardErrorShowed() override { return rewardErrorShowed; }
    Engine::Event<PLACE>& RewardCanceled() override { return rewardCanceled; }
    Engine::Event<>& BannerShowed() override { return bannerShowed; }
    Engine::Event<>& InterstitialReady() override { return interstitialReady; }
    Engine::Event<>& InterstitialShowed() override { return interstitialShowed; }
    Engine::Event<>& InterstitialClosed() override { return interstitialClosed; }
    Engine::Event<>& AppOpenReady() override { return appOpenReady; }
    Engine::Event<>& AppOpenShowed() override { return appOpenShowed; }
    Engine::Event<>& AppOpenClosed() override { return appOpenClosed; }

    bool IsAdsAvailibleOnThisStore() override { return true; }
    void DisableAd() override {}
    std::optional<std::map<Tavrick::Ads::BANNER_POS, int>> GetBannerOffsets() override { return std::nullopt; }
    bool IsAdsShowedNow() override { return _pending.has_value(); }
    bool IsAnyInterstitialReady(PLACE, bool) override { return false; }
    void ShowInterstitial(PLACE, Action, Action onClosed) override {
        if (onClosed) onClosed();
    }
    std::string GetInterstitialCustomData(PLACE) override { return {}; }
    void ProlongInterstitialIntervalDelayTime(PLACE) override {}
    bool IsAnyRewardedReady(PLACE place) override { return ScriptFor(place).ready; }
    void ShowRewarded(PLACE place, const std::string&, Action onSuccess, Action onFailure) override {
        shows.push_back(place);
        Script s = ScriptFor(place);
        _pending = Pending{place, s.end, s.frames, std::move(onSuccess), std::move(onFailure)};
        rewardStarted.Invoke(place);
    }
    Engine::TimeSpan GetTimeForRewardedReady(PLACE) override { return {}; }
    std::string GetAdsPlaceRewardString(PLACE) override { return {}; }
    int GetAdsPlaceRewardInt(PLACE place) override {
        auto it = rewardInts.find(place);
        return it == rewardInts.end() ? 0 : it->second;
    }
    std::vector<Tavrick::Currency::CurrencyReward> GetAdsPlaceRewardCurrency(PLACE) override { return {}; }
    std::string GetRewardCustomData(PLACE) override { return {}; }
    bool IsBannerReady(PLACE) override { return false; }
    void ShowBanner(PLACE) override {}
    void HideBanners() override {}
    bool IsBannerShowed() override { return false; }
    PLACE GetCurrentBannerAdsPlace() override { return PLACE::Banner; }
    std::string AdsPlatformName() override { return "Scripted"; }

private:
    struct Pending {
        PLACE place;
        End end;
        int framesLeft;
        Action onSuccess, onFailure;
    };

    Script ScriptFor(PLACE place) const {
        auto it = scripts.find(place);
        if (it != scripts.end()) return it->second;
        return allReady ? Script{true, allEnd, 2} : Script{};
    }
    void Tick() {
        if (!_pending || --_pending->framesLeft > 0) return;
        Pending p = std::move(*_pending);
        _pending.reset();
        switch (p.end) {
            case End::Complete:
                rewardCompleted.Invoke(p.place, "");
                if (p.onSuccess) p.onSuccess();
                break;
            case End::Cancel:
                rewardCanceled.Invoke(p.place);
                if (p.onFailure) p.onFailure();
                break;
            case End::Fail:
                rewardErrorShowed.Invoke(p.place);
                if (p.onFailure) p.onFailure();
                break;
        }
    }

    std::optional<Pending> _pending;
    int _hook = 0;
};

}  // namespace CompleteTest
