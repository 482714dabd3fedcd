#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Platform {

/// Stand-in for the ad-mediation SDK's consent switch: keeps the last value set.
class MaxSdkAndroid {
public:
    static void SetHasUserConsent(bool hasUserConsent);
    /// The last value set; nothing before the first call.
    static std::optional<bool> HasUserConsent();
};

/// Stand-in for the ad-mediation SDK: a simulated network, deterministic and scriptable.
///
/// Everything is answered on the main thread on later frames, timed in real time (the network
/// does not follow the game's time scale). Defaults for a run: initialised 0.3 s after
/// `InitializeSdk`, every unit loaded 1 s after a request, a show lasts 3 s and a rewarded one
/// reports its reward before it hides. A test scripts other answers through `Simulation()`
/// and reads the calls it received there. The SDK key is kept and never logged.
class MaxSdk {
public:
    enum class BannerPosition { TopCenter, BottomCenter };

    /// What a revenue callback carries.
    struct AdInfo {
        std::string AdUnitIdentifier;
        double Revenue = 0.0;
        std::string NetworkName;
        std::string AdFormat;
        std::string Placement;
    };

    /// One answer to a load request: loaded or failed, `delay` real seconds after the request.
    struct LoadAnswer {
        bool loaded = true;
        double delay = 1.0;
    };

    /// How one show goes, timed from the show request in real seconds.
    struct ShowScript {
        enum class End {
            RewardThenHidden,  // rewarded only: the reward, then the dismissal
            HiddenThenReward,  // rewarded only: the dismissal, `rewardLag` later the reward
            HiddenOnly,        // dismissed without a reward
            DisplayFailed,     // the display fails `failDelay` after the request
            NoEnd,             // displayed, never dismissed
        };
        End end = End::RewardThenHidden;
        double duration = 3.0;
        double rewardLag = 0.5;
        double failDelay = 0.1;
        /// A revenue callback right after the display, with these values; none below 0.
        double revenue = 0.01;
        std::string networkName = "SimulatedNetwork";
    };

    /// The simulation's script and what it recorded; back to the defaults at every engine reset.
    struct State {
        // --- script ---
        double initDelay = 0.3;
        /// `InitializeSdk` never answers.
        bool neverInitialises = false;
        LoadAnswer defaultLoad;
        /// Per ad unit, the answers to its next load requests; the default when empty.
        std::map<std::string, std::deque<LoadAnswer>> loadAnswers;
        ShowScript defaultShow;
        /// The scripts of the next shows in order (any kind); the default when empty.
        std::deque<ShowScript> showScripts;
        bool tablet = false;

        // --- records ---
        std::string sdkKey;
        std::string userId;
        std::map<std::string, std::string> extraParameters;
        bool initializeCalled = false;
        bool initialized = false;
        /// Every call by name with its ad unit ("LoadInterstitial:unit", "ShowRewardedAd:unit"...).
        std::vector<std::string> calls;
        /// Ad units holding a loaded advertisement.
        std::map<std::string, bool> ready;
        std::map<std::string, int> loadRequests;
        int shows = 0;
        /// Times the mediation debugger was opened.
        int mediationDebuggerShows = 0;
        /// Shows that have not ended yet.
        int showsOnScreen = 0;

        struct Banner {
            std::string unit;
            bool created = false;
            BannerPosition position = BannerPosition::BottomCenter;
            bool shown = false;
            std::string placement;
            Engine::Color backgroundColor;
        } banner;
    };

    static State& Simulation();

    // --- calls of the SDK ---
    static void SetSdkKey(const std::string& sdkKey);
    static void SetUserId(const std::string& userId);
    static void InitializeSdk();
    static bool IsInitialized();
    static void SetExtraParameter(const std::string& key, const std::string& value);
    static bool IsTablet();
    /// Opens the SDK's own screen of networks and ad units (recorded; nothing is drawn).
    static void ShowMediationDebugger();

    static void CreateBanner(const std::string& adUnitId, BannerPosition position);
    static void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color);
    static void SetBannerPlacement(const std::string& adUnitId, const std::string& placement);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);

    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "",
                                 const std::string& customData = "");
    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                               const std::string& customData = "");

    // --- callbacks of the SDK (each names the ad unit) ---
    static Engine::Event<>& OnSdkInitializedEvent();
    static Engine::Event<std::string>& OnInterstitialLoadedEvent();
    static Engine::Event<std::string, int>& OnInterstitialLoadFailedEvent();
    static Engine::Event<std::string>& OnInterstitialAdFailedToDisplayEvent();
    static Engine::Event<std::string>& OnInterstitialDisplayedEvent();
    static Engine::Event<std::string>& OnInterstitialHiddenEvent();
    static Engine::Event<std::string, AdInfo>& OnInterstitialAdRevenuePaidEvent();
    static Engine::Event<std::string>& OnRewardedAdLoadedEvent();
    static Engine::Event<std::string, int>& OnRewardedAdLoadFailedEvent();
    static Engine::Event<std::string>& OnRewardedAdFailedToDisplayEvent();
    static Engine::Event<std::string>& OnRewardedAdDisplayedEvent();
    static Engine::Event<std::string>& OnRewardedAdClickedEvent();
    static Engine::Event<std::string>& OnRewardedAdHiddenEvent();
    static Engine::Event<std::string>& OnRewardedAdReceivedRewardEvent();
    static Engine::Event<std::string, AdInfo>& OnRewardedAdRevenuePaidEvent();
    static Engine::Event<std::string>& OnBannerAdLoadedEvent();
    static Engine::Event<std::string, AdInfo>& OnBannerAdRevenuePaidEvent();
};

}  // namespace Platform
