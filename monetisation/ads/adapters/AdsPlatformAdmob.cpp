#include "monetisation/ads/adapters/AdsPlatformAdmob.h"

#include "engine/core/Debug.h"

namespace Tavrick::Ads {

namespace {
void Warn() { Engine::Debug::LogWarning(AdsPlatformAdmob::MissingSdkWarning); }
}  // namespace

void AdsPlatformAdmob::Init(bool, bool, bool, BANNER_POS, bool) { Warn(); }

bool AdsPlatformAdmob::IsInterstitialReady() {
    Warn();
    return false;
}

void AdsPlatformAdmob::ShowInterstitial(PLACE) {
    Warn();
    // Nothing can be on screen: the show ends at once with its one closing notification.
    InterstitialClosed().Invoke();
}

bool AdsPlatformAdmob::IsRewardedReady() {
    Warn();
    return false;
}

void AdsPlatformAdmob::ShowRewarded(PLACE) {
    Warn();
    // No network, so no reward: the show ends at once as a failed display.
    RewardErrorShowed().Invoke();
}

bool AdsPlatformAdmob::IsBannerReady() {
    Warn();
    return false;
}

void AdsPlatformAdmob::ShowBanner(BANNER_TYPE, BANNER_POS, PLACE) { Warn(); }

void AdsPlatformAdmob::HideBanners() { Warn(); }

std::optional<std::map<BANNER_POS, int>> AdsPlatformAdmob::GetBannerOffset() {
    Warn();
    return std::nullopt;
}

bool AdsPlatformAdmob::isInitialized() {
    Warn();
    return false;
}

bool AdsPlatformAdmob::IsSupportAppOpen() {
    Warn();
    return false;
}

bool AdsPlatformAdmob::IsAppOpenAdAvailable() {
    Warn();
    return false;
}

void AdsPlatformAdmob::ShowAppOpen(PLACE) {
    Warn();
    AppOpenClosed().Invoke();
}

void AdsPlatformAdmob::LoadAppOpen() { Warn(); }

}  // namespace Tavrick::Ads
