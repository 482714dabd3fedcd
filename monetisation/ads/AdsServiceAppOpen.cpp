/*
 * Takes an app-open advertisement from the decision to show it to its close. The start and return
 * flows check currency gates, wait for a load and call `ShowAppOpen`, which stores the place and
 * callbacks, opens a request and calls the adapter. The adapter's notifications then lead to
 * `OnAppOpenShowed` and `CloseAppOpen`, which rely on that request and those stored values.
 * `_appOpenLoaded`, set by `OnAppOpenReady`, ends the flows' waiting loops, and `_isAdsShowedNow`
 * lets a return flow step back from an advertisement already on screen.
 */
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/SplashScreenService.h"
#include "monetisation/ads/AdsService.h"
#include "monetisation/ads/AdsServiceLog.h"

// The app-open advertisements of `AdsService`: the show, the adapter's notifications, the start
// flow that is part of the service's loading, and the return flow after an absence.

namespace Tavrick::Ads {

using namespace ServiceLog;

// A refusal at any check runs `onClosed` before returning, and an accepted show keeps it for
// `CloseAppOpen`, so a caller can hang its clean-up on that one action.
void AdsService::ShowAppOpen(PLACE place, Action onShowed, Action onClosed) {
    IAdsPlatform* adapter = Adapter();
    if (!adapter) {
        Run(onClosed);
        return;
    }
    Log("AdsService: ShowAppOpen");
    // The flows check the switch when they begin; a no-ads purchase delivered while one waits
    // for its advertisement must still stop it.
    if (_adDisabled) {
        Log("AdsService: ShowAppOpen can't be showed because ads are disabled");
        Run(onClosed);
        return;
    }
    if (_timerAppOpen > 0) {
        Log("AdsService: ShowAppOpen can't be showed because enough time has not passed since another ad");
        Run(onClosed);
        return;
    }
    if (_openRequest != FullScreenKind::None) {
        Log("AdsService: ShowAppOpen can't be showed because another ads show now");
        Run(onClosed);
        return;
    }
    _currentAdsPlace = place;
    _currentAppOpenShowedEvent = std::move(onShowed);
    _currentAppOpenClosedEvent = std::move(onClosed);
    if (adapter->IsAppOpenAdAvailable()) {
        _appOpenLoaded = false;
        _timerAppOpen = static_cast<float>(Config()->_appOpenAfterAnotherAdMinSeconds);
        // Opened before the adapter is called, because notifications can arrive inside that call:
        // `AdsPlatformApplovin` invokes `AppOpenShowed` there, and `OnAppOpenShowed` ignores it
        // unless the request is open.
        BeginRequest(FullScreenKind::AppOpen);
        adapter->ShowAppOpen(place);
        return;
    }
    // Runs a copy, so a callback that calls `ShowAppOpen` again can replace the member without
    // destroying the action being run.
    Action closed = _currentAppOpenClosedEvent;
    Run(closed);
    Warn("AdsService: no any appOpen ads ready");
}

void AdsService::OnAppOpenReady() {
    _appOpenLoaded = true;
    _appOpenLoadedTime = Engine::Clock::Now();
    _appOpenReady.Invoke();
}

void AdsService::OnAppOpenShowed() {
    if (_openRequest != FullScreenKind::AppOpen) return;
    _isAdsShowedNow = true;
    ++_appOpenShown;
    _appOpenShowed.Invoke();
    Run(_currentAppOpenShowedEvent);
    Report("tk_ads_appopen_showed", _currentAdsPlace);
    MuteAudio();
}

void AdsService::OnAppOpenClosed() {
    if (_openRequest != FullScreenKind::AppOpen) {
        Log("AdsService: AppOpenClosed without an open app-open request");
        return;
    }
    CloseAppOpen();
}

void AdsService::CloseAppOpen() {
    // The request ends before the callbacks run, so they don't meet it still open if they ask for
    // another show. Audio comes back last, also when no showed notification arrived.
    EndRequest();
    _appOpenClosed.Invoke();
    Action onClosed = _currentAppOpenClosedEvent;
    Run(onClosed);
    Report("tk_ads_appopen_closed", _currentAdsPlace);
    UnmuteAudio();
}

bool AdsService::AppOpenGatesPass(const AdsServiceConfig::AppOpenSettings& settings) {
    // Without a currency manager the balance is -1, so a minimum of 0 fails while a maximum of 0
    // passes. With a manager, a minimum of 100 and a maximum of 500 accept 100 and 500 but refuse
    // 99 and 501.
    auto balance = [this](const Currency::CurrencyReward& entry) {
        return _currencyManager ? _currencyManager->GetCurrency(entry.CurrencyType()) : -1;
    };
    for (const Currency::CurrencyReward& entry : settings.MinCurrency)
        if (balance(entry) < entry.count) return false;
    for (const Currency::CurrencyReward& entry : settings.MaxCurrency)
        if (balance(entry) > entry.count) return false;
    return true;
}

bool AdsService::IsAppOpenFresh() const {
    // Measured from the last ready notification; with the default of 4 hours, 3.9 is fresh and
    // exactly 4.0 is expired.
    return (Engine::Clock::Now() - _appOpenLoadedTime).TotalHours() < Config()->HOURS_BEFORE_AD_EXPIRE;
}

// Each way out calls `ReportLoaded` once, since this flow is part of the service's loading; a new
// early return must do the same. The flow doesn't wait for the advertisement to close.
Engine::Task<void> AdsService::TryShowAppOpenOnAppStart() {
    AdsServiceConfig& config = *Config();
    Log("AdsService : TryShowAppOpenOnAppStart");
    Log(std::string("AdsService : adsPlatform is initialized ") +
        TrueFalse(Adapter() && Adapter()->isInitialized()));
    if (!AppOpenGatesPass(config._appOpenOnStartSettings)) {
        _appOpenAtStartOutcome = "not this session";
        ReportLoaded();
        co_return;
    }
    // Bounded: an adapter that never starts (an empty key, a network that never answers) must
    // not keep start-up waiting.
    const double initEnd = Engine::Time::unscaledTime + config._appOpenInitWaitSeconds;
    while (Adapter() && !Adapter()->isInitialized() && Engine::Time::unscaledTime < initEnd)
        co_await Engine::NextFrame();
    IAdsPlatform* adapter = Adapter();
    const bool initialised = adapter && adapter->isInitialized();
    Log(std::string("AdsService : adsPlatform is initialized ") + TrueFalse(initialised));
    if (!initialised) {
        Warn("AdsService: ads platform not initialised in time, no app-open advertisement at start");
        _appOpenAtStartOutcome = "none ready after 0 polls";
        ReportLoaded();
        co_return;
    }
    // `ShowAppOpen` returns nothing, so the outcome is read from `_openRequest` afterwards: a show
    // begun at 3.2 s gives "shown (Loading) at 3.20 s".
    auto showAtStart = [this] {
        _appOpenAtStartOutcome = "";
        const double at = Engine::Time::realtimeSinceStartup;
        ShowAppOpen(PLACE::Loading, {}, {});
        char text[64];
        std::snprintf(text, sizeof text, "shown (Loading) at %.2f s", at);
        _appOpenAtStartOutcome = _openRequest == FullScreenKind::AppOpen ? text : "refused";
    };
    if (adapter->IsAppOpenAdAvailable() && IsAppOpenFresh()) {
        showAtStart();
        ReportLoaded();
        co_return;
    }
    int polls = 0;
    // Polls once a second: a notification after 2.3 s is noticed at the third poll, and the
    // default of 5 gives up after five.
    while (!_appOpenLoaded && polls < config._appOpenLoadWaitSeconds) {
        co_await Engine::WaitForSecondsUnscaled(1.0);
        ++polls;
    }
    adapter = Adapter();
    if (adapter && adapter->IsAppOpenAdAvailable() && _appOpenLoaded) {
        Log(std::string("AdsService : AppOpenAd Available ") + TrueFalse(true));
        showAtStart();
    } else {
        _appOpenAtStartOutcome = "none ready after " + std::to_string(polls) + " polls";
    }
    ReportLoaded();
}

void AdsService::AppOpenOnPause(bool paused) {
    if (paused) {
        _expandTimeOut = Engine::Clock::Now();
        return;
    }
    IAdsPlatform* adapter = Adapter();
    if (!adapter || !Config() || !Config()->_appOpenEnabledAfterAppPause || _isPurchaseInProgressNow ||
        _adDisabled || !adapter->IsSupportAppOpen())
        return;
    if ((Engine::Clock::Now() - _expandTimeOut).TotalSeconds() > Config()->_appOpenAfterAppPauseSeconds)
        Engine::StartRoutine(TryShowAppOpenOnAppExpand(), this, "TryShowAppOpenOnAppExpand");
}

Engine::Task<void> AdsService::TryShowAppOpenOnAppExpand() {
    Log("AdsService : TryShowAppOpenOnAppExpand");
    if (_isAdsShowedNow) {
        Log("AdsService: ShowAppOpen can't be showed because another ads show now");
        co_return;
    }
    AdsServiceConfig& config = *Config();
    if (!AppOpenGatesPass(config._appOpenAfterAppPauseSettings)) co_return;
    IAdsPlatform* adapter = Adapter();
    if (!adapter) co_return;

    // Whatever `ShowAppOpen` does, its closed action ends the cover: a refused show runs it at
    // once, a shown one when the advertisement closes.
    Engine::Ref<AdsService> self = this;
    // This may run much later: the `Ref` tells whether the service still exists, and the splash
    // pointer is used only if the locator still returns it.
    auto endCover = [self](ISplashScreenService* splash) {
        return [self, splash] {
            if (AdsService* s = self.Get()) s->_isAdsShowedNow = false;
            if (splash && ServiceLocator::Get<ISplashScreenService>(true) == splash) splash->Hide();
        };
    };

    if (adapter->IsAppOpenAdAvailable() && IsAppOpenFresh()) {
        ISplashScreenService* splash = ServiceLocator::Get<ISplashScreenService>(true);
        if (!splash) co_return;
        splash->ShowInstantly();
        // Set before `ShowAppOpen`, because a refusal runs the cover's end inside that call; set
        // afterwards, the flag would stay true with nothing left to clear it.
        _isAdsShowedNow = true;
        ShowAppOpen(PLACE::Expand, {}, endCover(splash));
        co_return;
    }

    float budget = static_cast<float>(config._appOpenLoadWaitSeconds);
    // Cleared before the load starts, so the loop below ends on a notification that follows this
    // request and not on an older one.
    _appOpenLoaded = false;
    adapter->LoadAppOpen();
    ISplashScreenService* splash = ServiceLocator::Get<ISplashScreenService>(true);
    if (splash) {
        splash->Show();
        _isAdsShowedNow = true;
    }
    while (!_appOpenLoaded && budget > 0) {
        budget -= 0.1f;
        co_await Engine::WaitForSecondsUnscaled(0.1);
    }
    adapter = Adapter();
    const bool available = adapter && adapter->IsAppOpenAdAvailable() && _appOpenLoaded;
    Log(std::string("AdsService : AppOpenAd Available ") + TrueFalse(available));
    if (available && splash) {
        ShowAppOpen(PLACE::Expand, {}, endCover(splash));
        co_return;
    }
    // No show was started, so `endCover` won't run and its work is done here.
    _isAdsShowedNow = false;
    if (splash) splash->Hide();
}

}  // namespace Tavrick::Ads
