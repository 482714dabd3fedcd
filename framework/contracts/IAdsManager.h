#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "framework/config/Constants.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/RewardData.h"

namespace Tavrick::Ads {

/// The screen edge of a banner.
enum class BANNER_POS : int {
    TOP = 0,
    BOTTOM = 1,
    NONE = 2,
};

/// The kind of a banner a placement asks for.
enum class BANNER_TYPE : int {
    BANNER = 0,
    SMART = 1,
    RECTANGLE = 2,
    NONE = 3,
};

/// Advertisements per placement: readiness, shows, reward lookups, the banner and the flag
/// that a full-screen advertisement is on screen. Callbacks may be empty.
class IAdsManager {
public:
    using Action = std::function<void()>;

    virtual ~IAdsManager() = default;

    /// The area covered by advertisements changed (banner shown or hidden, full screen ended).
    virtual Engine::Event<>& RectChanged() = 0;
    virtual Engine::Event<>& RewardReady() = 0;
    virtual Engine::Event<PLACE>& RewardStarted() = 0;
    /// (placement, custom reward): raised after the placement's currencies were granted (none for
    /// a request whose caller pays) and before the caller's success callback.
    virtual Engine::Event<PLACE, std::string>& RewardCompleted() = 0;
    virtual Engine::Event<PLACE>& RewardErrorShowed() = 0;
    virtual Engine::Event<PLACE>& RewardCanceled() = 0;
    virtual Engine::Event<>& BannerShowed() = 0;
    virtual Engine::Event<>& InterstitialReady() = 0;
    virtual Engine::Event<>& InterstitialShowed() = 0;
    virtual Engine::Event<>& InterstitialClosed() = 0;
    virtual Engine::Event<>& AppOpenReady() = 0;
    virtual Engine::Event<>& AppOpenShowed() = 0;
    virtual Engine::Event<>& AppOpenClosed() = 0;

    virtual bool IsAdsAvailibleOnThisStore() = 0;
    virtual void DisableAd() = 0;
    /// Pixels covered by a shown banner at `TOP` and `BOTTOM`; none without an ad platform.
    virtual std::optional<std::map<BANNER_POS, int>> GetBannerOffsets() = 0;
    /// True while a rewarded, interstitial or app-open advertisement is on screen.
    virtual bool IsAdsShowedNow() = 0;
    virtual bool IsAnyInterstitialReady(PLACE adsPlaceName, bool increaseCounter = false) = 0;
    virtual void ShowInterstitial(PLACE adsPlaceName, Action onShowed, Action onClosed) = 0;
    virtual std::string GetInterstitialCustomData(PLACE adsPlaceName) = 0;
    virtual void ProlongInterstitialIntervalDelayTime(PLACE adsPlace) = 0;
    virtual bool IsAnyRewardedReady(PLACE adsPlaceName) = 0;
    /// Shows a rewarded advertisement; once it earns its reward the service grants the
    /// placement's `RewardCurrency`.
    virtual void ShowRewarded(PLACE adsPlaceName, const std::string& customReward, Action onSuccess,
                              Action onFailure) = 0;
    /// Shows a rewarded advertisement for a caller that pays the reward itself (the ad wrappers,
    /// whose callers grant from the callback's result): the service grants nothing, so one
    /// advertisement pays once. Services that grant nothing anyway need not override it.
    virtual void ShowRewardedPaidByCaller(PLACE adsPlaceName, Action onSuccess, Action onFailure) {
        ShowRewarded(adsPlaceName, "", std::move(onSuccess), std::move(onFailure));
    }
    /// Time left of the placement's cool-down.
    virtual Engine::TimeSpan GetTimeForRewardedReady(PLACE adsPlaceName) = 0;
    virtual std::string GetAdsPlaceRewardString(PLACE adsPlaceName) = 0;
    virtual int GetAdsPlaceRewardInt(PLACE adsPlaceName) = 0;
    virtual std::vector<Currency::CurrencyReward> GetAdsPlaceRewardCurrency(PLACE adsPlaceName) = 0;
    virtual std::string GetRewardCustomData(PLACE adsPlaceName) = 0;
    virtual bool IsBannerReady(PLACE adsPlaceName) = 0;
    virtual void ShowBanner(PLACE adsPlaceName) = 0;
    virtual void HideBanners() = 0;
    virtual bool IsBannerShowed() = 0;
    virtual PLACE GetCurrentBannerAdsPlace() = 0;
    /// "Applovin", "Admob", "Vungle", "Mock", or "undefined" without an adapter.
    virtual std::string AdsPlatformName() = 0;
};

}  // namespace Tavrick::Ads

template <>
struct Tavrick::EnumTraits<Tavrick::Ads::BANNER_POS> {
    static constexpr std::string_view name = "BANNER_POS";
    static constexpr EnumMember<Tavrick::Ads::BANNER_POS> members[] = {
        {Tavrick::Ads::BANNER_POS::TOP, "TOP"},
        {Tavrick::Ads::BANNER_POS::BOTTOM, "BOTTOM"},
        {Tavrick::Ads::BANNER_POS::NONE, "NONE"},
    };
};

template <>
struct Tavrick::EnumTraits<Tavrick::Ads::BANNER_TYPE> {
    static constexpr std::string_view name = "BANNER_TYPE";
    static constexpr EnumMember<Tavrick::Ads::BANNER_TYPE> members[] = {
        {Tavrick::Ads::BANNER_TYPE::BANNER, "BANNER"},
        {Tavrick::Ads::BANNER_TYPE::SMART, "SMART"},
        {Tavrick::Ads::BANNER_TYPE::RECTANGLE, "RECTANGLE"},
        {Tavrick::Ads::BANNER_TYPE::NONE, "NONE"},
    };
};
