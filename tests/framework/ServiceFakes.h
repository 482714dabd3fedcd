#pragma once

// Stand-ins for services of later subsystems, shared by the test programs.

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/IAnalyticsManager.h"

namespace ServiceFakes {

using Tavrick::PLACE;
using Tavrick::Analytics::AnalyticsParameters;
using OptionalCurrency = Tavrick::Analytics::IAnalyticsManager::OptionalCurrency;

class MockAnalytics : public Tavrick::Analytics::IAnalyticsManager {
public:
    MOCK_METHOD(void, Load, (), (override));
    MOCK_METHOD(bool, IsLoaded, (), (const, override));
    MOCK_METHOD(void, LoadingConfigs, (const std::string&, const std::string&, int), (override));
    MOCK_METHOD(void, LoadingStart, (), (override));
    MOCK_METHOD(void, LoadingStep, (int, int), (override));
    MOCK_METHOD(void, LoadingEnd, (int), (override));
    MOCK_METHOD(void, TutorialCompleted, (int, const AnalyticsParameters&), (override));
    MOCK_METHOD(void, TutorialStarted, (const AnalyticsParameters&), (override));
    MOCK_METHOD(void, UserLevelAchieved, (int, const AnalyticsParameters&), (override));
    MOCK_METHOD(void, LevelCompleted, (int, const std::string&, int, const AnalyticsParameters&), (override));
    MOCK_METHOD(void, LevelFailed, (int, const std::string&, int, const AnalyticsParameters&), (override));
    MOCK_METHOD(void, LevelOpened, (int, const std::string&, const AnalyticsParameters&), (override));
    MOCK_METHOD(void, LevelStarted, (int, const std::string&, const AnalyticsParameters&), (override));
    MOCK_METHOD(void, NewScore, (int, const std::string&, int, const AnalyticsParameters&), (override));
    MOCK_METHOD(void, AchievementUnlocked, (const std::string&, const AnalyticsParameters&), (override));
    MOCK_METHOD(void, ResourcesBalance, (OptionalCurrency, int, const AnalyticsParameters&), (override));
    MOCK_METHOD(void, ResourceAdd,
                (OptionalCurrency, int, const std::string&, const std::string&, PLACE, int,
                 const AnalyticsParameters&),
                (override));
    MOCK_METHOD(void, ResourceAdd,
                (const std::string&, int, const std::string&, const std::string&, const std::string&, int,
                 const AnalyticsParameters&),
                (override));
    MOCK_METHOD(void, ResourceRemove,
                (OptionalCurrency, int, const std::string&, const std::string&, PLACE, int,
                 const AnalyticsParameters&),
                (override));
    MOCK_METHOD(void, ResourceRemove,
                (const std::string&, int, const std::string&, const std::string&, const std::string&, int,
                 const AnalyticsParameters&),
                (override));
    MOCK_METHOD(void, PurchaseCanceled,
                (const std::string&, const std::string&, const std::string&, const std::string&), (override));
    MOCK_METHOD(void, PurchaseFailed,
                (const std::string&, const std::string&, const std::string&, Platform::PurchaseFailureReason,
                 const std::string&),
                (override));
    MOCK_METHOD(void, PurchaseInitiatedCheckout,
                (const std::string&, const std::string&, const std::string&, const std::string&), (override));
    MOCK_METHOD(void, PurchaseSuccess,
                (const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&),
                (override));
    MOCK_METHOD(void, PurchaseSuccess,
                (const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&, const std::string&),
                (override));
    MOCK_METHOD(void, AdRevenue,
                (const std::string&, double, const std::string&, const std::string&, const std::string&),
                (override));
    MOCK_METHOD(void, RequestCheckout, (const std::string&, PLACE, const AnalyticsParameters&), (override));
    MOCK_METHOD(void, RequestCheckout, (const std::string&, const std::string&, const AnalyticsParameters&),
                (override));
    MOCK_METHOD(void, RequestSuccess, (const std::string&, PLACE, const AnalyticsParameters&), (override));
    MOCK_METHOD(void, RequestSuccess, (const std::string&, const std::string&, const AnalyticsParameters&),
                (override));
    MOCK_METHOD(void, ShareCheckout, (const std::string&, PLACE, const AnalyticsParameters&), (override));
    MOCK_METHOD(void, ShareSuccess, (const std::string&, PLACE, const AnalyticsParameters&), (override));
    MOCK_METHOD(void, SocialSignUp, (const AnalyticsParameters&), (override));
    MOCK_METHOD(void, CustomEvent, (const std::string&, int, const AnalyticsParameters&), (override));
    MOCK_METHOD(bool, IsTesterUser, (), (override));
    MOCK_METHOD(void, LogDebug, (const std::string&, bool), (override));
    MOCK_METHOD(void, SetGeneralParameterToAllEvents, (const std::string&, const Engine::Json::OrderedValue&),
                (override));
};

/// Only the on-screen flag matters to the loader; everything else answers nothing.
class AdsOnScreen : public Tavrick::Ads::IAdsManager {
public:
    bool showing = false;
    /// What `GetBannerOffsets` answers; raise `rectChanged` after changing it.
    std::optional<std::map<Tavrick::Ads::BANNER_POS, int>> bannerOffsets;
    Engine::Event<> rectChanged;
    Engine::Event<> none;
    Engine::Event<PLACE> nonePlace;
    Engine::Event<PLACE, std::string> noneReward;

    Engine::Event<>& RectChanged() override { return rectChanged; }
    Engine::Event<>& RewardReady() override { return none; }
    Engine::Event<PLACE>& RewardStarted() override { return nonePlace; }
    Engine::Event<PLACE, std::string>& RewardCompleted() override { return noneReward; }
    Engine::Event<PLACE>& RewardErrorShowed() override { return nonePlace; }
    Engine::Event<PLACE>& RewardCanceled() override { return nonePlace; }
    Engine::Event<>& BannerShowed() override { return none; }
    Engine::Event<>& InterstitialReady() override { return none; }
    Engine::Event<>& InterstitialShowed() override { return none; }
    Engine::Event<>& InterstitialClosed() override { return none; }
    Engine::Event<>& AppOpenReady() override { return none; }
    Engine::Event<>& AppOpenShowed() override { return none; }
    Engine::Event<>& AppOpenClosed() override { return none; }
    bool IsAdsAvailibleOnThisStore() override { return true; }
    void DisableAd() override {}
    std::optional<std::map<Tavrick::Ads::BANNER_POS, int>> GetBannerOffsets() override { return bannerOffsets; }
    bool IsAdsShowedNow() override { return showing; }
    bool IsAnyInterstitialReady(PLACE, bool) override { return false; }
    void ShowInterstitial(PLACE, Action, Action) override {}
    std::string GetInterstitialCustomData(PLACE) override { return {}; }
    void ProlongInterstitialIntervalDelayTime(PLACE) override {}
    bool IsAnyRewardedReady(PLACE) override { return false; }
    void ShowRewarded(PLACE, const std::string&, Action, Action) override {}
    Engine::TimeSpan GetTimeForRewardedReady(PLACE) override { return {}; }
    std::string GetAdsPlaceRewardString(PLACE) override { return {}; }
    int GetAdsPlaceRewardInt(PLACE) override { return 0; }
    std::vector<Tavrick::Currency::CurrencyReward> GetAdsPlaceRewardCurrency(PLACE) override { return {}; }
    std::string GetRewardCustomData(PLACE) override { return {}; }
    bool IsBannerReady(PLACE) override { return false; }
    void ShowBanner(PLACE) override {}
    void HideBanners() override {}
    bool IsBannerShowed() override { return false; }
    PLACE GetCurrentBannerAdsPlace() override { return PLACE::Banner; }
    std::string AdsPlatformName() override { return "Mock"; }
};

}  // namespace ServiceFakes
