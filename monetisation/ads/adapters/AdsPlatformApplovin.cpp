/*
 * Connects the ads service to the AppLovin MAX SDK, where app-open advertisements are
 * interstitials with a unit id of their own. `Init` subscribes to the SDK's initialised event and
 * starts the SDK; the event runs `InitAds`, which creates the banner, attaches the callbacks and
 * starts the loads. SDK callbacks queue notices instead of calling listeners; `Update` starts
 * `Deliver`, which invokes them in order after a short delay. A finished show loads its successor,
 * and a failed load is retried through `ReloadLater`. The show methods announce a start or a
 * refusal directly, outside the queue.
 */
#include "monetisation/ads/adapters/AdsPlatformApplovin.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "eventsdk/TRD.h"
#include "framework/config/EnumNames.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Ads {

namespace {

using Platform::MaxSdk;

void Log(std::string_view text) { Engine::Debug::Log(text); }
void Warn(std::string_view text) { Engine::Debug::LogWarning(text); }

std::string PlatformLabel() {
    return Engine::Application::platform() == Engine::RuntimePlatform::Android ? "Android" : "Other";
}

// Up to 15 significant digits without padding: 0.0123 stays "0.0123", and 0.0000004 becomes
// "4e-07", where a fixed six decimals would show zero.
std::string RevenueText(double revenue) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", revenue);
    return text;
}

}  // namespace

void AdsPlatformApplovin::Awake() { _delayedAction.reserve(16); }

void AdsPlatformApplovin::Init(bool rewardedEnabled, bool interstitialEnabled, bool bannerEnabled,
                               BANNER_POS bannerPos, bool appOpenEnabled) {
    // `_initCalled` covers the time until the SDK answers, `_isInitialized` the time after. An
    // empty key returns before `_initCalled` is set, so a later call with a key can still go
    // through.
    if (_isInitialized || _initCalled) return;
    ServiceLocator::ResolveServicesInComponent(this, true);
    if (SDKKey.empty()) {
        Engine::Debug::LogError("ApplovinAdsPlatform SDKKey must be setup!");
        return;
    }
    _initCalled = true;
    Engine::Ref<AdsPlatformApplovin> self = this;
    // Subscribed before `InitializeSdk`, so the event can't come before its listener. The `Ref` is
    // checked because the component may be gone by then.
    _initSubscription = MaxSdk::OnSdkInitializedEvent().Subscribe(
        [self, rewardedEnabled, interstitialEnabled, bannerEnabled, bannerPos, appOpenEnabled] {
            AdsPlatformApplovin* adapter = self.Get();
            if (!adapter) return;
            Engine::StartRoutine(
                adapter->InitAds(rewardedEnabled, interstitialEnabled, bannerEnabled, bannerPos, appOpenEnabled),
                adapter, "InitAds");
        });
    MaxSdk::SetSdkKey(SDKKey);

    // The user id comes from `TRD` if it has a non-empty one, otherwise from the device, and is
    // handed over before the SDK starts.
    std::string userId;
    if (TavrickDL::TRD* trd = TavrickDL::TRD::Instance()) {
        if (std::optional<std::string> id = trd->UserID(); id && !id->empty()) userId = *id;
    }
    if (userId.empty()) {
        Log("ApplovinAdsPlatform - can't use TRD.Instance.UserID");
        userId = Engine::SystemInfo::deviceUniqueIdentifier;
    }
    SetUserId(userId);

    MaxSdk::InitializeSdk();
    Log("ApplovinAdsPlatform Initialized");
}

void AdsPlatformApplovin::SetUserId(const std::string& userId) { MaxSdk::SetUserId(userId); }

Engine::Task<void> AdsPlatformApplovin::InitAds(bool rewardedEnabled, bool interstitialEnabled, bool bannerEnabled,
                                                BANNER_POS bannerPos, bool appOpenEnabled) {
    // A repeated initialised event would otherwise subscribe everything twice and queue each
    // notice twice. No wait lies between this test and the line that sets the flag, so two runs
    // can't both pass.
    if (_isInitialized) co_return;
    if (_interstitialUnitID.empty() && _rewardedUnitID.empty() && _bannerUnitID.empty())
        Warn("ApplovinAdsPlatform No any UnitID setup for this platform - " + PlatformLabel());
    MaxSdk::SetExtraParameter("return_audio_focus", "true");

    if (bannerEnabled && !_bannerUnitID.empty()) {
        // A side other than `BOTTOM`, `NONE` included, creates the banner at the top;
        // `_bannerCreatedPosition` records the real side for `GetBannerOffset`.
        const bool bottom = bannerPos == BANNER_POS::BOTTOM;
        MaxSdk::CreateBanner(_bannerUnitID,
                             bottom ? MaxSdk::BannerPosition::BottomCenter : MaxSdk::BannerPosition::TopCenter);
        _bannerCreatedPosition = bottom ? BANNER_POS::BOTTOM : BANNER_POS::TOP;
        _sdkSubscriptions += MaxSdk::OnBannerAdLoadedEvent().Subscribe([](std::string) {});
        _sdkSubscriptions += MaxSdk::OnBannerAdRevenuePaidEvent().Subscribe(
            [this](std::string, MaxSdk::AdInfo info) { OnAdRevenuePaid(info); });
        MaxSdk::SetBannerBackgroundColor(_bannerUnitID, _bannerBackgroundColor);
        Log("ApplovinAdsPlatform InitializeBannerAds success");
    } else {
        Warn("ApplovinAdsPlatform No bannerUnitID setup for this platform - " + PlatformLabel());
    }

    // One set of SDK events serves both units, so either is reason enough to attach. Attaching
    // comes before the loads, or an early result would find no listener.
    if ((interstitialEnabled && !_interstitialUnitID.empty()) || (appOpenEnabled && !_appOpenUnitID.empty())) {
        Log("ApplovinAdsPlatform AttachInterstitialCallback");
        AttachInterstitialCallbacks();
    }
    if (rewardedEnabled && !_rewardedUnitID.empty()) {
        Log("ApplovinAdsPlatform AttachRewardedCallback");
        AttachRewardedCallbacks();
    }
    // Set before the app-open wait, so that code waiting for the flag doesn't sit through that
    // wait too.
    _isInitialized = true;

    if (appOpenEnabled && !_appOpenUnitID.empty()) {
        Log("ApplovinAdsPlatform InitializeAppOpenAds");
        LoadAppOpen();
        // Real time: a time scale of 0 must not hold the other units back.
        const double end = Engine::Time::realtimeSinceStartup + kAppOpenWaitSeconds;
        // Gives the app-open unit a head start: the other loads begin once it is ready or the time
        // is up. A timeout cancels nothing; a later result still arrives through the callbacks.
        while (!MaxSdk::IsInterstitialReady(_appOpenUnitID) && Engine::Time::realtimeSinceStartup < end)
            co_await Engine::NextFrame();
        if (!MaxSdk::IsInterstitialReady(_appOpenUnitID)) Log("AppOpen load Timeout");
    } else {
        Warn("ApplovinAdsPlatform No appOpenUnitID setup for this platform - " + PlatformLabel());
    }

    if (interstitialEnabled && !_interstitialUnitID.empty()) {
        Log("ApplovinAdsPlatform InitializeInterstitialAds");
        LoadInterstitial();
    } else {
        Warn("ApplovinAdsPlatform No interstitialUnitID setup for this platform - " + PlatformLabel());
    }
    if (rewardedEnabled && !_rewardedUnitID.empty()) {
        Log("ApplovinAdsPlatform InitializeRewardedAds");
        LoadRewardedAd();
    } else {
        Warn("ApplovinAdsPlatform No rewardedUnitID setup for this platform - " + PlatformLabel());
    }
}

// An event for neither unit is ignored. If both settings hold the same id, the first test wins and
// the event counts as an interstitial's.
void AdsPlatformApplovin::AttachInterstitialCallbacks() {
    // Each callback names its unit: the interstitial unit first, then the app-open unit.
    _sdkSubscriptions += MaxSdk::OnInterstitialLoadedEvent().Subscribe([this](std::string unit) {
        if (unit == _interstitialUnitID) {
            Log("ApplovinAdsPlatform OnInterstitialLoadedEvent");
            Queue(AdsPlatformNotice::InterstitialReady);
        } else if (unit == _appOpenUnitID) {
            Log("ApplovinAdsPlatform OnAppOpenLoadedEvent");
            Queue(AdsPlatformNotice::AppOpenReady);
        }
    });
    _sdkSubscriptions += MaxSdk::OnInterstitialLoadFailedEvent().Subscribe([this](std::string unit, int) {
        if (unit == _interstitialUnitID) {
            Log("ApplovinAdsPlatform OnInterstitialFailedEvent");
            // Each failure schedules one new attempt, so loading goes on with a pause between
            // tries and no limit on their number.
            Engine::StartRoutine(ReloadLater(&AdsPlatformApplovin::LoadInterstitial), this, "LoadInterstitial");
        } else if (unit == _appOpenUnitID) {
            Log("ApplovinAdsPlatform OnAppOpenFailedEvent");
            Engine::StartRoutine(ReloadLater(&AdsPlatformApplovin::LoadAppOpen), this, "LoadAppOpen");
        }
    });
    // A failed display is reported as a close, because the service's request stays open until a
    // closing notification or its time limit.
    _sdkSubscriptions += MaxSdk::OnInterstitialAdFailedToDisplayEvent().Subscribe([this](std::string unit) {
        if (unit == _interstitialUnitID) {
            Log("ApplovinAdsPlatform InterstitialFailedToDisplayEvent");
            LoadInterstitial();
            Queue(AdsPlatformNotice::InterstitialClosed);
        } else if (unit == _appOpenUnitID) {
            Log("ApplovinAdsPlatform AppOpenFailedToDisplayEvent");
            LoadAppOpen();
            Queue(AdsPlatformNotice::AppOpenClosed);
        }
    });
    _sdkSubscriptions += MaxSdk::OnInterstitialHiddenEvent().Subscribe([this](std::string unit) {
        if (unit == _interstitialUnitID) {
            Log("ApplovinAdsPlatform OnInterstitialDismissedEvent");
            LoadInterstitial();
            Queue(AdsPlatformNotice::InterstitialClosed);
            Queue(AdsPlatformNotice::RectChanged);
        } else if (unit == _appOpenUnitID) {
            Log("ApplovinAdsPlatform OnAppOpenDismissedEvent");
            LoadAppOpen();
            Queue(AdsPlatformNotice::AppOpenClosed);
            Queue(AdsPlatformNotice::RectChanged);
        }
    });
    _sdkSubscriptions += MaxSdk::OnInterstitialAdRevenuePaidEvent().Subscribe(
        [this](std::string unit, MaxSdk::AdInfo info) {
            if (unit == _interstitialUnitID || unit == _appOpenUnitID) OnAdRevenuePaid(info);
        });
}

void AdsPlatformApplovin::AttachRewardedCallbacks() {
    _sdkSubscriptions += MaxSdk::OnRewardedAdLoadedEvent().Subscribe([this](std::string) {
        Log("ApplovinAdsPlatform OnRewardedAdLoadedEvent");
        Queue(AdsPlatformNotice::RewardReady);
    });
    _sdkSubscriptions += MaxSdk::OnRewardedAdLoadFailedEvent().Subscribe([this](std::string, int) {
        Log("ApplovinAdsPlatform OnRewardedAdFailedEvent");
        Engine::StartRoutine(ReloadLater(&AdsPlatformApplovin::LoadRewardedAd), this, "LoadRewardedAd");
    });
    _sdkSubscriptions += MaxSdk::OnRewardedAdFailedToDisplayEvent().Subscribe([this](std::string) {
        Log("ApplovinAdsPlatform OnRewardedAdFailedToDisplayEvent");
        LoadRewardedAd();
        Queue(AdsPlatformNotice::RewardErrorShowed);
    });
    // The hidden event says nothing about the reward, so `RewardCanceled` is queued even after
    // `RewardCompleted`; the listener gets both, in the order of the SDK's events.
    _sdkSubscriptions += MaxSdk::OnRewardedAdHiddenEvent().Subscribe([this](std::string) {
        Log("ApplovinAdsPlatform OnRewardedAdDismissedEvent");
        LoadRewardedAd();
        Queue(AdsPlatformNotice::RewardCanceled);
        Queue(AdsPlatformNotice::RectChanged);
    });
    _sdkSubscriptions += MaxSdk::OnRewardedAdReceivedRewardEvent().Subscribe([this](std::string) {
        Log("ApplovinAdsPlatform OnRewardedAdReceivedRewardEvent");
        Queue(AdsPlatformNotice::RewardCompleted);
        Queue(AdsPlatformNotice::RectChanged);
    });
    _sdkSubscriptions += MaxSdk::OnRewardedAdRevenuePaidEvent().Subscribe(
        [this](std::string, MaxSdk::AdInfo info) { OnAdRevenuePaid(info); });
}

Engine::Task<void> AdsPlatformApplovin::ReloadLater(void (AdsPlatformApplovin::*load)()) {
    // Real time, so a time scale of 0 (an advertisement, a popup) never holds loading back.
    co_await Engine::WaitForSecondsRealtime(kReloadDelaySeconds);
    (this->*load)();
}

void AdsPlatformApplovin::LoadInterstitial() {
    Log("ApplovinAdsPlatform LoadInterstitial");
    if (!_interstitialUnitID.empty()) MaxSdk::LoadInterstitial(_interstitialUnitID);
}

// With an empty id no load starts and no ready notice follows, so a caller waiting for one needs a
// limit of its own, as the service's return flow has.
void AdsPlatformApplovin::LoadAppOpen() {
    Log("ApplovinAdsPlatform LoadAppOpen(Interstitial, actually)");
    if (!_appOpenUnitID.empty()) MaxSdk::LoadInterstitial(_appOpenUnitID);
}

void AdsPlatformApplovin::LoadRewardedAd() {
    Log("ApplovinAdsPlatform LoadRewardedAd");
    if (!_rewardedUnitID.empty()) MaxSdk::LoadRewardedAd(_rewardedUnitID);
}

void AdsPlatformApplovin::OnAdRevenuePaid(const MaxSdk::AdInfo& info) {
    Log("Applovin: OnAdRevenuePaidEvent : revenue:" + RevenueText(info.Revenue) + " NetworkName:" +
        info.NetworkName + " AdFormat:" + info.AdFormat + " Placement:" + info.Placement);
    if (info.Revenue > 0 && _analyticsManager)
        _analyticsManager->AdRevenue("USD", info.Revenue, info.NetworkName, info.AdFormat, info.Placement);
}

// ---- the queue ------------------------------------------------------------------------------

void AdsPlatformApplovin::Queue(AdsPlatformNotice notice) {
    // Dropped when nobody listens at this moment; a listener that subscribes before the delivery
    // doesn't get it.
    if (EventOf(notice).Empty()) return;
    _delayedAction.push_back(notice);
}

// Left true, `_invokig` would keep `Update` from starting another `Deliver`. Notices still in
// `_delayedAction` are kept and go out after the next enable.
void AdsPlatformApplovin::OnDisable() {
    // The delivery routine stops with the component; the next enable starts a fresh one.
    _invokig = false;
}

// `_invokig` allows one `Deliver` at a time, so batches can't overlap or overtake each other.
void AdsPlatformApplovin::Update() {
    if (_delayedAction.empty() || _invokig) return;
    _invokig = true;
    Engine::StartRoutine(Deliver(), this, "Deliver");
}

// A closed interstitial, for example, leaves `InterstitialClosed` and `RectChanged` in the queue;
// both go out in that order, so layout listeners run after the close has been delivered.
Engine::Task<void> AdsPlatformApplovin::Deliver() {
    co_await Engine::WaitForSecondsRealtime(kDeliveryDelaySeconds);
    // Notifications queued while this batch is called wait for the next delivery.
    _delivering.clear();
    // The swap means a listener that causes a new `Queue` call appends to the other vector and
    // can't invalidate the loop below.
    _delivering.swap(_delayedAction);
    Engine::Ref<AdsPlatformApplovin> self = this;
    for (AdsPlatformNotice notice : _delivering) {
        EventOf(notice).Invoke();
        // A listener may have destroyed this component; going on would touch freed members.
        if (!self) co_return;
    }
    _delivering.clear();
    _invokig = false;
}

// ---- readiness and shows ----------------------------------------------------------------------

bool AdsPlatformApplovin::IsInterstitialReady() {
    return !_interstitialUnitID.empty() && MaxSdk::IsInterstitialReady(_interstitialUnitID);
}

bool AdsPlatformApplovin::IsRewardedReady() {
    return !_rewardedUnitID.empty() && MaxSdk::IsRewardedAdReady(_rewardedUnitID);
}

bool AdsPlatformApplovin::IsAppOpenAdAvailable() {
    return !_appOpenUnitID.empty() && MaxSdk::IsInterstitialReady(_appOpenUnitID);
}

// Tells whether a banner unit is set up; the SDK isn't asked whether one has loaded.
bool AdsPlatformApplovin::IsBannerReady() { return !_bannerUnitID.empty(); }

void AdsPlatformApplovin::ShowInterstitial(PLACE adsPlaceName) {
    Log("ApplovinAdsPlatform try ShowInterstetial");
    if (IsInterstitialReady()) {
        // Invoked directly and before the SDK call, while the closing notice comes later through
        // the queue. When nothing is ready, the close comes inside this call, so a caller must
        // have its state in place first.
        InterstitialShowed().Invoke();
        MaxSdk::ShowInterstitial(_interstitialUnitID, EnumToString(adsPlaceName));
    } else {
        Warn("ApplovinAdsPlatform Interstitial is not Ready but called ShowInterstetial!");
        InterstitialClosed().Invoke();
    }
}

void AdsPlatformApplovin::ShowRewarded(PLACE adsPlaceName) {
    Log("ApplovinAdsPlatform ShowRewardedAd");
    if (IsRewardedReady()) {
        RewardStarted().Invoke();
        MaxSdk::ShowRewardedAd(_rewardedUnitID, EnumToString(adsPlaceName));
    } else {
        // Every show ends with one closing notification, also one that found nothing loaded.
        RewardErrorShowed().Invoke();
    }
}

void AdsPlatformApplovin::ShowAppOpen(PLACE adsPlaceName) {
    Log("ApplovinAdsPlatform try ShowAppOpen");
    if (IsAppOpenAdAvailable()) {
        // If the SDK then fails to display it, listeners get this showed notification followed by
        // `AppOpenClosed`.
        AppOpenShowed().Invoke();
        MaxSdk::ShowInterstitial(_appOpenUnitID, EnumToString(adsPlaceName));
    } else {
        Warn("ApplovinAdsPlatform AppOpen is not Ready but called v!");
        AppOpenClosed().Invoke();
    }
}

void AdsPlatformApplovin::ShowBanner(BANNER_TYPE, BANNER_POS bannerPosition, PLACE adsPlaceName) {
    Log("ApplovinAdsPlatform ShowBanner ");
    if (_bannerUnitID.empty()) {
        Warn("ApplovinAdsPlatform ShowBanner _bannerUnitID is null");
        return;
    }
    const std::string place = EnumToString(adsPlaceName);
    Log("ApplovinAdsPlatform MaxSdk.SetBannerPlacement - unitId:" + _bannerUnitID + ", adsPlaceName:" + place);
    MaxSdk::SetBannerPlacement(_bannerUnitID, place);
    MaxSdk::ShowBanner(_bannerUnitID);
    // The side doesn't move the banner; `GetBannerOffset` only asks whether it is `NONE`.
    _bannerShowedPosition = bannerPosition;
    _bannerShowed = true;
    Log("ApplovinAdsPlatform _bannerShowed true");
    Queue(AdsPlatformNotice::RectChanged);
}

void AdsPlatformApplovin::HideBanners() {
    Log("ApplovinAdsPlatform HideBanners ");
    if (_bannerUnitID.empty()) return;
    MaxSdk::HideBanner(_bannerUnitID);
    // This value alone marks the banner as hidden; `_bannerShowed` stays true.
    _bannerShowedPosition = BANNER_POS::NONE;
    Queue(AdsPlatformNotice::RectChanged);
}

std::optional<std::map<BANNER_POS, int>> AdsPlatformApplovin::GetBannerOffset() {
    // The height is in density-independent units, where one unit is one pixel at 160 dpi: a phone
    // at 420 dpi gives 70 * 420 / 160 = 183.75, rounded down to 183, and a tablet at 320 dpi gives
    // 210.
    const float base = MaxSdk::IsTablet() ? 105.0f : 70.0f;
    const int pixels = static_cast<int>(std::floor(base * Engine::Screen::dpi / 160.0f));
    // The banner shows where set-up created it, whatever side `ShowBanner` named.
    const bool shown = _bannerShowed && _bannerShowedPosition != BANNER_POS::NONE;
    return std::map<BANNER_POS, int>{
        {BANNER_POS::TOP, shown && _bannerCreatedPosition == BANNER_POS::TOP ? pixels : 0},
        {BANNER_POS::BOTTOM, shown && _bannerCreatedPosition == BANNER_POS::BOTTOM ? pixels : 0},
    };
}

}  // namespace Tavrick::Ads
