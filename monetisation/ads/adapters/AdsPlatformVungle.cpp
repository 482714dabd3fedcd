#include "monetisation/ads/adapters/AdsPlatformVungle.h"

#include "engine/core/Debug.h"

namespace Tavrick::Ads {

namespace {
void Warn() { Engine::Debug::LogWarning(AdsPlatformVungle::MissingSdkWarning); }
}  // namespace

void AdsPlatformVungle::Init(bool, bool, bool, BANNER_POS, bool) { Warn(); }

bool AdsPlatformVungle::IsInterstitialReady() {
    Warn();
    return false;
}

void AdsPlatformVungle::ShowInterstitial(PLACE) {
    Warn();
    // Nothing can be on screen: the show ends at once with its one closing notification.
    InterstitialClosed().Invoke();
}

bool AdsPlatformVungle::IsRewardedReady() {
    Warn();
    return false;
}

void AdsPlatformVungle::ShowRewarded(PLACE) {
    Warn();
    // No network, so no reward: the show ends at once as a failed display.
    RewardErrorShowed().Invoke();
}

bool AdsPlatformVungle::IsBannerReady() {
    Warn();
    return false;
}

void AdsPlatformVungle::ShowBanner(BANNER_TYPE, BANNER_POS, PLACE) { Warn(); }

void AdsPlatformVungle::HideBanners() { Warn(); }

std::optional<std::map<BANNER_POS, int>> AdsPlatformVungle::GetBannerOffset() {
    Warn();
    return std::nullopt;
}

bool AdsPlatformVungle::isInitialized() {
    Warn();
    return false;
}

bool AdsPlatformVungle::IsSupportAppOpen() {
    Warn();
    return false;
}

bool AdsPlatformVungle::IsAppOpenAdAvailable() {
    Warn();
    return false;
}

void AdsPlatformVungle::ShowAppOpen(PLACE) {
    Warn();
    AppOpenClosed().Invoke();
}

void AdsPlatformVungle::LoadAppOpen() { Warn(); }

}  // namespace Tavrick::Ads
