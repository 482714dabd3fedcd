/*
 * Simulates an ad network whose outcomes arrive later as events. Calls are logged in one shared
 * state, which also holds the scripts that decide each load and show. A load marks its unit ready
 * when it succeeds, and a show uses that mark up, so each successful show needs a load before it.
 * Delayed work goes through engine tasks and looks the shared state up again when it resumes.
 * Interstitial and rewarded ads share the same load and show paths, with a flag choosing which
 * events are raised.
 */
#include "platform/MaxSdk.h"

#include <functional>

#include "engine/core/Task.h"
#include "platform/StandIn.h"

namespace Platform {

namespace {
// Kept apart from `MaxSdk::State`. The empty optional separates "never set" from an explicit
// refusal.
struct MaxConsentState {
    std::optional<bool> hasUserConsent;
};

// Declared but never defined, as they serve only as template arguments. Many events have the same
// signature, so the tag is what distinguishes, say, `InterLoaded` from `RewLoaded` in the
// `StandInEvent` calls below.
struct Tags {
    struct Init;
    struct InterLoaded;
    struct InterLoadFailed;
    struct InterDisplayFailed;
    struct InterDisplayed;
    struct InterHidden;
    struct InterRevenue;
    struct RewLoaded;
    struct RewLoadFailed;
    struct RewDisplayFailed;
    struct RewDisplayed;
    struct RewClicked;
    struct RewHidden;
    struct RewReward;
    struct RewRevenue;
    struct BannerLoaded;
    struct BannerRevenue;
};

// Waits `delay` real seconds (at least one frame), then runs `answer` on the main thread. An
// engine reset drops what is still waiting.
void After(double delay, std::function<void()> answer) {
    // The lambda captures nothing and takes its data as parameters on purpose: a coroutine keeps
    // its parameters in its own frame, while captures would live in this temporary lambda, which
    // is gone by the time the wait ends.
    Engine::RunTask([](double d, std::function<void()> fn) -> Engine::Task<void> {
        if (d > 0)
            co_await Engine::WaitForSecondsRealtime(d);
        else
            co_await Engine::NextFrame();
        fn();
    }(delay, std::move(answer)));
}

// Uses up one queued answer per request. With a single failing answer queued for a unit, its first
// load fails and its second gets `defaultLoad`.
MaxSdk::LoadAnswer NextLoadAnswer(const std::string& unit) {
    MaxSdk::State& s = MaxSdk::Simulation();
    auto it = s.loadAnswers.find(unit);
    if (it == s.loadAnswers.end() || it->second.empty()) return s.defaultLoad;
    MaxSdk::LoadAnswer answer = it->second.front();
    it->second.pop_front();
    return answer;
}

MaxSdk::ShowScript NextShowScript() {
    MaxSdk::State& s = MaxSdk::Simulation();
    if (s.showScripts.empty()) return s.defaultShow;
    // Copied before the pop, which destroys the queued element. Interstitial and rewarded shows
    // draw from this one queue in the order they start.
    MaxSdk::ShowScript script = s.showScripts.front();
    s.showScripts.pop_front();
    return script;
}

// An empty `unit` leaves the bare call name. The show methods pass unit and placement already
// joined, giving "ShowInterstitial:unit:placement", or a trailing colon when the placement is
// empty.
void Record(const std::string& call, const std::string& unit) {
    MaxSdk::Simulation().calls.push_back(unit.empty() ? call : call + ":" + unit);
}

MaxSdk::AdInfo Info(const std::string& unit, const MaxSdk::ShowScript& script, const char* format,
                    const std::string& placement) {
    return {unit, script.revenue, script.networkName, format, placement};
}

void Load(const std::string& unit, bool rewarded) {
    MaxSdk::State& s = MaxSdk::Simulation();
    ++s.loadRequests[unit];
    // Drawn at request time, not when the delay ends, so overlapping requests take their answers
    // in call order even if a later one finishes first.
    const MaxSdk::LoadAnswer answer = NextLoadAnswer(unit);
    After(answer.delay, [unit, rewarded, loaded = answer.loaded] {
        if (loaded) {
            // Set before the event is raised, so a handler can show the ad straight away.
            MaxSdk::Simulation().ready[unit] = true;
            if (rewarded)
                MaxSdk::OnRewardedAdLoadedEvent().Invoke(unit);
            else
                MaxSdk::OnInterstitialLoadedEvent().Invoke(unit);
        } else if (rewarded) {
            MaxSdk::OnRewardedAdLoadFailedEvent().Invoke(unit, -1);
        } else {
            MaxSdk::OnInterstitialLoadFailedEvent().Invoke(unit, -1);
        }
    });
}

// Tests and clears the mark in one step, so a second show without a new load in between is
// refused.
bool TakeReady(const std::string& unit) {
    auto& ready = MaxSdk::Simulation().ready;
    auto it = ready.find(unit);
    if (it == ready.end() || !it->second) return false;
    it->second = false;
    return true;
}

// One show from the request to its end, as its script says.
Engine::Task<void> RunShow(std::string unit, std::string placement, bool rewarded, MaxSdk::ShowScript script) {
    using End = MaxSdk::ShowScript::End;
    if (script.end == End::DisplayFailed) {
        co_await Engine::WaitForSecondsRealtime(script.failDelay);
        // Lowered before the event, so handlers already see this show as over.
        --MaxSdk::Simulation().showsOnScreen;
        if (rewarded)
            MaxSdk::OnRewardedAdFailedToDisplayEvent().Invoke(unit);
        else
            MaxSdk::OnInterstitialAdFailedToDisplayEvent().Invoke(unit);
        co_return;
    }
    co_await Engine::NextFrame();
    if (rewarded)
        MaxSdk::OnRewardedAdDisplayedEvent().Invoke(unit);
    else
        MaxSdk::OnInterstitialDisplayedEvent().Invoke(unit);
    // Zero still raises a revenue event; only a negative value suppresses it.
    if (script.revenue >= 0) {
        if (rewarded)
            MaxSdk::OnRewardedAdRevenuePaidEvent().Invoke(unit, Info(unit, script, "REWARDED", placement));
        else
            MaxSdk::OnInterstitialAdRevenuePaidEvent().Invoke(unit, Info(unit, script, "INTER", placement));
    }
    // Leaves `showsOnScreen` raised, since this show never finishes.
    if (script.end == End::NoEnd) co_return;
    co_await Engine::WaitForSecondsRealtime(script.duration);
    // Interstitials never reward, whatever the script says, so the default `RewardThenHidden`
    // simply hides them. For a rewarded ad with default timings, the reward and the dismissal both
    // come 3 s after the display; with `HiddenThenReward` the dismissal comes at 3 s and the
    // reward at 3.5 s.
    const bool reward = rewarded && script.end != End::HiddenOnly;
    if (reward && script.end == End::RewardThenHidden) MaxSdk::OnRewardedAdReceivedRewardEvent().Invoke(unit);
    --MaxSdk::Simulation().showsOnScreen;
    if (rewarded)
        MaxSdk::OnRewardedAdHiddenEvent().Invoke(unit);
    else
        MaxSdk::OnInterstitialHiddenEvent().Invoke(unit);
    if (reward && script.end == End::HiddenThenReward) {
        co_await Engine::WaitForSecondsRealtime(script.rewardLag);
        MaxSdk::OnRewardedAdReceivedRewardEvent().Invoke(unit);
    }
}

// `shows` counts requests, including those that find nothing loaded. Such a request takes its
// delay from `defaultShow`, leaves the queued scripts for later shows and does not touch
// `showsOnScreen`.
void Show(const std::string& unit, const std::string& placement, bool rewarded) {
    MaxSdk::State& s = MaxSdk::Simulation();
    ++s.shows;
    if (!TakeReady(unit)) {
        // Nothing loaded: the network reports a failed display.
        After(s.defaultShow.failDelay, [unit, rewarded] {
            if (rewarded)
                MaxSdk::OnRewardedAdFailedToDisplayEvent().Invoke(unit);
            else
                MaxSdk::OnInterstitialAdFailedToDisplayEvent().Invoke(unit);
        });
        return;
    }
    // Raised before the task is started, because `RunShow` is what lowers it again.
    ++s.showsOnScreen;
    Engine::RunTask(RunShow(unit, placement, rewarded, NextShowScript()));
}

}  // namespace

void MaxSdkAndroid::SetHasUserConsent(bool hasUserConsent) {
    StandInState<MaxConsentState>().hasUserConsent = hasUserConsent;
}

std::optional<bool> MaxSdkAndroid::HasUserConsent() { return StandInState<MaxConsentState>().hasUserConsent; }

MaxSdk::State& MaxSdk::Simulation() { return StandInState<State>(); }

void MaxSdk::SetSdkKey(const std::string& sdkKey) {
    // Recorded without the key, so its value does not end up in `calls`.
    Record("SetSdkKey", "");
    Simulation().sdkKey = sdkKey;
}

void MaxSdk::SetUserId(const std::string& userId) {
    Record("SetUserId", "");
    Simulation().userId = userId;
}

void MaxSdk::InitializeSdk() {
    State& s = Simulation();
    Record("InitializeSdk", "");
    if (s.initialized) {
        // Already started: the callback comes again for the new caller.
        After(0, [] { OnSdkInitializedEvent().Invoke(); });
        return;
    }
    // A repeat call while the first is still waiting starts no second timer; the one event answers
    // both.
    if (s.initializeCalled) return;
    // Set even when no answer will come, so clearing `neverInitialises` afterwards does not let a
    // later call start the SDK.
    s.initializeCalled = true;
    if (s.neverInitialises) return;
    After(s.initDelay, [] {
        Simulation().initialized = true;
        OnSdkInitializedEvent().Invoke();
    });
}

bool MaxSdk::IsInitialized() { return Simulation().initialized; }

void MaxSdk::SetExtraParameter(const std::string& key, const std::string& value) {
    Record("SetExtraParameter", key);
    Simulation().extraParameters[key] = value;
}

bool MaxSdk::IsTablet() { return Simulation().tablet; }

void MaxSdk::ShowMediationDebugger() {
    Simulation().calls.push_back("ShowMediationDebugger");
    ++Simulation().mediationDebuggerShows;
}

void MaxSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Record("CreateBanner", adUnitId);
    // There is a single banner slot: creating another unit replaces the unit and position, while
    // the shown flag, placement and colour carry over.
    State::Banner& banner = Simulation().banner;
    banner.unit = adUnitId;
    banner.created = true;
    banner.position = position;
    After(Simulation().defaultLoad.delay, [adUnitId] { OnBannerAdLoadedEvent().Invoke(adUnitId); });
}

void MaxSdk::SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) {
    Record("SetBannerBackgroundColor", adUnitId);
    Simulation().banner.backgroundColor = color;
}

void MaxSdk::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    Record("SetBannerPlacement", adUnitId);
    Simulation().banner.placement = placement;
}

void MaxSdk::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner", adUnitId);
    State::Banner& banner = Simulation().banner;
    // A call for a unit other than the created one is recorded but changes nothing.
    if (!banner.created || banner.unit != adUnitId) return;
    banner.shown = true;
    const ShowScript& script = Simulation().defaultShow;
    if (script.revenue >= 0)
        After(0, [adUnitId, info = Info(adUnitId, script, "BANNER", banner.placement)] {
            OnBannerAdRevenuePaidEvent().Invoke(adUnitId, info);
        });
}

void MaxSdk::HideBanner(const std::string& adUnitId) {
    Record("HideBanner", adUnitId);
    State::Banner& banner = Simulation().banner;
    if (banner.unit == adUnitId) banner.shown = false;
}

void MaxSdk::LoadInterstitial(const std::string& adUnitId) {
    Record("LoadInterstitial", adUnitId);
    Load(adUnitId, false);
}

bool MaxSdk::IsInterstitialReady(const std::string& adUnitId) {
    auto& ready = Simulation().ready;
    // `find` keeps a mere query from adding an entry for an unknown unit.
    auto it = ready.find(adUnitId);
    return it != ready.end() && it->second;
}

void MaxSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement, const std::string&) {
    Record("ShowInterstitial", adUnitId + ":" + placement);
    Show(adUnitId, placement, false);
}

void MaxSdk::LoadRewardedAd(const std::string& adUnitId) {
    Record("LoadRewardedAd", adUnitId);
    Load(adUnitId, true);
}

// Both kinds keep their marks in one map keyed by unit, so the same check serves; an id used for
// both kinds would share one mark.
bool MaxSdk::IsRewardedAdReady(const std::string& adUnitId) { return IsInterstitialReady(adUnitId); }

void MaxSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement, const std::string&) {
    Record("ShowRewardedAd", adUnitId + ":" + placement);
    Show(adUnitId, placement, true);
}

// Variadic so that an argument list containing commas, such as `std::string, int`, reaches the
// event type whole.
#define TAVRICK_MAX_EVENT(Name, Tag, ...)                  \
    Engine::Event<__VA_ARGS__>& MaxSdk::Name() {           \
        return StandInEvent<Tags::Tag, Engine::Event<__VA_ARGS__>>(); \
    }

Engine::Event<>& MaxSdk::OnSdkInitializedEvent() { return StandInEvent<Tags::Init, Engine::Event<>>(); }
TAVRICK_MAX_EVENT(OnInterstitialLoadedEvent, InterLoaded, std::string)
TAVRICK_MAX_EVENT(OnInterstitialLoadFailedEvent, InterLoadFailed, std::string, int)
TAVRICK_MAX_EVENT(OnInterstitialAdFailedToDisplayEvent, InterDisplayFailed, std::string)
TAVRICK_MAX_EVENT(OnInterstitialDisplayedEvent, InterDisplayed, std::string)
TAVRICK_MAX_EVENT(OnInterstitialHiddenEvent, InterHidden, std::string)
TAVRICK_MAX_EVENT(OnInterstitialAdRevenuePaidEvent, InterRevenue, std::string, MaxSdk::AdInfo)
TAVRICK_MAX_EVENT(OnRewardedAdLoadedEvent, RewLoaded, std::string)
TAVRICK_MAX_EVENT(OnRewardedAdLoadFailedEvent, RewLoadFailed, std::string, int)
TAVRICK_MAX_EVENT(OnRewardedAdFailedToDisplayEvent, RewDisplayFailed, std::string)
TAVRICK_MAX_EVENT(OnRewardedAdDisplayedEvent, RewDisplayed, std::string)
TAVRICK_MAX_EVENT(OnRewardedAdClickedEvent, RewClicked, std::string)
TAVRICK_MAX_EVENT(OnRewardedAdHiddenEvent, RewHidden, std::string)
TAVRICK_MAX_EVENT(OnRewardedAdReceivedRewardEvent, RewReward, std::string)
TAVRICK_MAX_EVENT(OnRewardedAdRevenuePaidEvent, RewRevenue, std::string, MaxSdk::AdInfo)
TAVRICK_MAX_EVENT(OnBannerAdLoadedEvent, BannerLoaded, std::string)
TAVRICK_MAX_EVENT(OnBannerAdRevenuePaidEvent, BannerRevenue, std::string, MaxSdk::AdInfo)

#undef TAVRICK_MAX_EVENT

}  // namespace Platform
