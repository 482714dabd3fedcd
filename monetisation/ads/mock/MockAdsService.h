#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/services/Service.h"

namespace Engine {
class Prefab;
}

namespace Tavrick::Ads::Mock {

class MockAdsUI;

/// A development stand-in of the ads service without any network: every rewarded and
/// interstitial request shows a `MockAdsUI` copy that completes when closed, with the events
/// the real service raises, in its order (event first, then the caller's action). Banners and
/// app-open advertisements are absent. At most one mock is on screen; a request meanwhile is
/// answered at once with its failure.
class MockAdsService : public Service, public IAdsManager {
    TAVRICK_SERVICE_BIND(IAdsManager)

public:
    /// Where the registration puts the mock's template.
    static constexpr const char* kMockAdsUIPath = "Ads/MockAdsUI";

    void Load() override;

    Engine::Event<>& RectChanged() override { return _rectChanged; }
    Engine::Event<>& RewardReady() override { return _rewardReady; }
    Engine::Event<PLACE>& RewardStarted() override { return _rewardStarted; }
    Engine::Event<PLACE, std::string>& RewardCompleted() override { return _rewardCompleted; }
    Engine::Event<PLACE>& RewardErrorShowed() override { return _rewardErrorShowed; }
    Engine::Event<PLACE>& RewardCanceled() override { return _rewardCanceled; }
    Engine::Event<>& BannerShowed() override { return _bannerShowed; }
    Engine::Event<>& InterstitialReady() override { return _interstitialReady; }
    Engine::Event<>& InterstitialShowed() override { return _interstitialShowed; }
    Engine::Event<>& InterstitialClosed() override { return _interstitialClosed; }
    Engine::Event<>& AppOpenReady() override { return _appOpenReady; }
    Engine::Event<>& AppOpenShowed() override { return _appOpenShowed; }
    Engine::Event<>& AppOpenClosed() override { return _appOpenClosed; }

    bool IsAdsAvailibleOnThisStore() override { return true; }
    void DisableAd() override {}
    std::optional<std::map<BANNER_POS, int>> GetBannerOffsets() override { return std::nullopt; }
    bool IsAdsShowedNow() override { return _isAdsShowed; }
    bool IsAnyInterstitialReady(PLACE, bool) override { return true; }
    void ShowInterstitial(PLACE adsPlaceName, Action onShowed, Action onClosed) override;
    std::string GetInterstitialCustomData(PLACE) override { return ""; }
    void ProlongInterstitialIntervalDelayTime(PLACE) override {}
    bool IsAnyRewardedReady(PLACE) override { return true; }
    void ShowRewarded(PLACE adsPlaceName, const std::string& customReward, Action onSuccess,
                      Action onFailure) override;
    Engine::TimeSpan GetTimeForRewardedReady(PLACE) override { return {}; }
    std::string GetAdsPlaceRewardString(PLACE) override { return ""; }
    int GetAdsPlaceRewardInt(PLACE) override { return 0; }
    std::vector<Currency::CurrencyReward> GetAdsPlaceRewardCurrency(PLACE) override { return {}; }
    std::string GetRewardCustomData(PLACE) override { return {}; }
    bool IsBannerReady(PLACE) override { return false; }
    void ShowBanner(PLACE) override {}
    void HideBanners() override {}
    bool IsBannerShowed() override { return false; }
    PLACE GetCurrentBannerAdsPlace() override { return PLACE::Project; }
    std::string AdsPlatformName() override { return "Mock"; }

    bool IsAnyAppOpenReady(PLACE) const { return false; }

    bool _simulateFailureAds = false;
    /// The mock's template; when not set, the registered one at `kMockAdsUIPath`.
    Engine::Ref<Engine::Prefab> _mockAdsUIPrefab;

private:
    /// A fresh, active copy of the template under the service's object, or null.
    MockAdsUI* CreateMock();

    bool _isAdsShowed = false;
    Engine::Event<> _rectChanged;
    Engine::Event<> _rewardReady;
    Engine::Event<PLACE> _rewardStarted;
    Engine::Event<PLACE, std::string> _rewardCompleted;
    Engine::Event<PLACE> _rewardErrorShowed;
    Engine::Event<PLACE> _rewardCanceled;
    Engine::Event<> _bannerShowed;
    Engine::Event<> _interstitialReady;
    Engine::Event<> _interstitialShowed;
    Engine::Event<> _interstitialClosed;
    Engine::Event<> _appOpenReady;
    Engine::Event<> _appOpenShowed;
    Engine::Event<> _appOpenClosed;
};

}  // namespace Tavrick::Ads::Mock
