/*
 * Implements the analytics, wallet, ads, popups and localisation interfaces with no real work
 * behind them, in three styles. Analytics is a gMock mock, checked through expectations; the
 * wallet and ads classes give fixed neutral answers that derived fakes override; the popups and
 * texts classes leave a trace a test can compare, a list of requested kinds or the key itself.
 * Events are public members whose accessors return references, so code under test subscribes
 * through the interface and the test raises the same object. No method here raises an event, so a
 * test that needs one must raise it itself.
 */
#pragma once

// Stand-ins for services of later subsystems, shared by the test programs.

#include <gmock/gmock.h>

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/contracts/IPopupsManager.h"

namespace ServiceFakes {

using Tavrick::PLACE;
using Tavrick::Analytics::AnalyticsParameters;
using OptionalCurrency = Tavrick::Analytics::IAnalyticsManager::OptionalCurrency;

// With no expectation set, a call does nothing and returns the default of its type, so IsLoaded
// and IsTesterUser answer false. A plain instance also prints a warning for such a call; NiceMock
// silences it and StrictMock turns it into a failure. Signatures must follow the interface
// exactly, because each entry carries override and stops compiling when the interface changes.
class MockAnalytics : public Tavrick::Analytics::IAnalyticsManager {
public:
    MOCK_METHOD(void, Load, (), (override));
    // The const belongs to the overridden signature; without it this entry would override nothing
    // and fail to compile.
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
    // Both ResourceAdd overloads take seven arguments and differ only in the first and fifth. An
    // expectation made of bare wildcards is therefore ambiguous: give one of those two positions a
    // typed matcher, such as An<PLACE>() for the fifth. The ResourceRemove pair needs the same
    // care.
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
    // Here the number of arguments, five or six, picks the overload, so untyped wildcards are
    // enough.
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
    // The RequestCheckout overloads, like those of RequestSuccess, differ only in the second
    // argument, a PLACE or a string, so an expectation has to type that one.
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

/// A wallet that holds nothing: its events are raised only by a test, every balance answers -1,
/// nothing is added or removed, no icon or counter is known. Fakes override what they script.
class WalletStub : public Tavrick::Currency::ICurrencyManager {
public:
    // Raising one of these does not alter what the queries answer: after changed is raised with a
    // new balance, GetCurrency still returns -1 unless a fake overrides it.
    Engine::Event<OptionalCurrency, int> changed;
    Engine::Event<OptionalCurrency, int, int> increased, decreased;
    Engine::Event<OptionalCurrency> notEnough;

    Engine::Event<OptionalCurrency, int>& BalanceChanged() override { return changed; }
    Engine::Event<OptionalCurrency, int, int>& BalanceIncreased() override { return increased; }
    Engine::Event<OptionalCurrency, int, int>& BalanceDecreased() override { return decreased; }
    Engine::Event<OptionalCurrency>& BalanceNotEnough() override { return notEnough; }
    // The amount is dropped and no event follows. A fake that keeps a balance has to override the
    // adding, removing, setting and reading methods together, or they will disagree.
    void AddCurrency(OptionalCurrency, int, Tavrick::REASON, const std::string&, PLACE) override {}
    // A negative answer differs from an empty balance of 0, and a check such as "balance >= price"
    // fails even for a price of 0.
    int GetCurrency(OptionalCurrency) override { return -1; }
    // Reports refusal through the return value alone; notEnough stays silent, so code that reacts
    // to that event needs the test to raise it.
    bool RemoveCurrency(OptionalCurrency, int, Tavrick::REASON, const std::string&, PLACE) override { return false; }
    void SetCurrencyBalance(OptionalCurrency, int, Tavrick::REASON, const std::string&, PLACE) override {}
    std::optional<std::string> GetCurrencyBonusPrefix(OptionalCurrency) override { return std::nullopt; }
    std::string GetCurrencyIconAddress(OptionalCurrency, bool) override { return ""; }
    Engine::Prefab* GetCurrencyIconPrefab(OptionalCurrency, bool) override { return nullptr; }
    // The callback is discarded, not stored, so raising changed does not reach observers
    // registered this way. The id is 0 for every caller and cannot tell two observers apart; a
    // fake that supports removal must hand out distinct ids.
    ObserverId AddBalanceChangeObserver(OptionalCurrency, std::function<void(int)>) override { return 0; }
    void RemoveBalanceChangeObserver(OptionalCurrency, ObserverId) override {}
    // A derived fake that overrides just one of these two overloads hides the other by name for
    // calls made through the derived type; a using-declaration brings it back.
    Tavrick::Currency::CurrencyCounter* GetCurrentCounter(Tavrick::CURRENCY) override { return nullptr; }
    Tavrick::Currency::CurrencyCounter* GetCurrentCounter(OptionalCurrency) override { return nullptr; }
    void BindCounter(Tavrick::Currency::CurrencyCounter*) override {}
    void UnBindCounter(Tavrick::Currency::CurrencyCounter*) override {}
    // An empty list means that a loop over the currencies runs zero times.
    std::vector<OptionalCurrency> GetAllCurrencyType() override { return {}; }
};

/// An ads service that answers nothing: every event is its own and never raised unless a test
/// raises it, nothing is ready, every show request is dropped. Fakes override what they script.
class AdsManagerStub : public Tavrick::Ads::IAdsManager {
public:
    // Raising a ready event leaves the matching query false: after rewardReady, IsAnyRewardedReady
    // still says no. A test that needs both must also override the query.
    Engine::Event<> rectChanged, rewardReady, bannerShowed, interstitialReadyEvent, interstitialShowed,
        interstitialClosed, appOpenReady, appOpenShowed, appOpenClosed;
    Engine::Event<PLACE> rewardStarted, rewardErrorShowed, rewardCanceled;
    Engine::Event<PLACE, std::string> rewardCompleted;

    Engine::Event<>& RectChanged() override { return rectChanged; }
    Engine::Event<>& RewardReady() override { return rewardReady; }
    Engine::Event<PLACE>& RewardStarted() override { return rewardStarted; }
    Engine::Event<PLACE, std::string>& RewardCompleted() override { return rewardCompleted; }
    Engine::Event<PLACE>& RewardErrorShowed() override { return rewardErrorShowed; }
    Engine::Event<PLACE>& RewardCanceled() override { return rewardCanceled; }
    Engine::Event<>& BannerShowed() override { return bannerShowed; }
    Engine::Event<>& InterstitialReady() override { return interstitialReadyEvent; }
    Engine::Event<>& InterstitialShowed() override { return interstitialShowed; }
    Engine::Event<>& InterstitialClosed() override { return interstitialClosed; }
    Engine::Event<>& AppOpenReady() override { return appOpenReady; }
    Engine::Event<>& AppOpenShowed() override { return appOpenShowed; }
    Engine::Event<>& AppOpenClosed() override { return appOpenClosed; }

    // The only yes-or-no query here that answers true: ads count as available on the store while
    // nothing is ready or on screen.
    bool IsAdsAvailibleOnThisStore() override { return true; }
    void DisableAd() override {}
    // No value at all, which a caller can tell apart from a map that is present but empty.
    std::optional<std::map<Tavrick::Ads::BANNER_POS, int>> GetBannerOffsets() override { return std::nullopt; }
    bool IsAdsShowedNow() override { return false; }
    bool IsAnyInterstitialReady(PLACE, bool) override { return false; }
    // Neither action is called, so code that continues from one of them stays where it is. To test
    // that continuation, override this method and invoke the action; ShowRewarded behaves the same
    // way.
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
    // Names a place even though IsBannerShowed is false, so this answer does not show that a
    // banner is visible.
    PLACE GetCurrentBannerAdsPlace() override { return PLACE::Banner; }
    std::string AdsPlatformName() override { return "Stub"; }
};

/// Only the on-screen flag matters to the loader; everything else answers nothing.
class AdsOnScreen : public AdsManagerStub {
public:
    // Read afresh on each IsAdsShowedNow call. Changing it raises nothing, so code that listens
    // for the showed or closed events needs those raised as well.
    bool showing = false;
    /// What `GetBannerOffsets` answers; raise `rectChanged` after changing it.
    std::optional<std::map<Tavrick::Ads::BANNER_POS, int>> bannerOffsets;

    // Returns a copy, so a caller holding an earlier answer does not see a later change to the
    // member.
    std::optional<std::map<Tavrick::Ads::BANNER_POS, int>> GetBannerOffsets() override { return bannerOffsets; }
    bool IsAdsShowedNow() override { return showing; }
    std::string AdsPlatformName() override { return "Mock"; }
};

/// A popups service that records each kind asked for and makes no popup.
class RecordingPopups : public Tavrick::IPopupsManager {
public:
    // Kinds in the order they were recorded, repeats included. Both ShowPopup and ShowPopupAsync
    // append here, so the list does not tell which of them was used.
    std::vector<Tavrick::POPUP> shown;
    Engine::Event<> opened, allClosed;
    Engine::Event<>& PopupOpenedEvent() override { return opened; }
    Engine::Event<>& PopupsAllClosedEvent() override { return allClosed; }
    void CloseAllPopups() override {}
    void CloseCurrentPopup() override {}
    void ClosePopup(Tavrick::POPUP) override {}
    // Stays 0 however many popups were requested, and the showing queries stay false, so each new
    // request meets a service with nothing open. Even IsPopupWasShowed denies a kind that is
    // already in shown; check the list instead.
    int GetOpenPopupsCount() override { return 0; }
    bool IsPopupShowing() override { return false; }
    bool IsPopupShowing(Tavrick::POPUP) override { return false; }
    bool IsPopupWasShowed(Tavrick::POPUP) override { return false; }
    Tavrick::Popup* GetCurrentPopup() override { return nullptr; }
    // The co_return makes this a coroutine, so the kind is recorded when its body runs. The init
    // callback is never called and the result is null, so the caller under test must cope with
    // having no popup.
    Engine::Task<Tavrick::Popup*> ShowPopupAsync(Tavrick::POPUP type, Tavrick::PopupShow, InitCallback,
                                                 Tavrick::PopupData) override {
        shown.push_back(type);
        co_return nullptr;
    }
    Tavrick::Popup* ShowPopup(Tavrick::POPUP type, Tavrick::PopupShow, Tavrick::PopupData) override {
        shown.push_back(type);
        return nullptr;
    }
};

/// Texts that show their key: "<key>" (by another language: the key itself).
class KeyTexts : public Tavrick::Localisation::ILocalisationManager {
public:
    void Load() override {}
    bool IsLoaded() const override { return true; }
    Engine::Event<>& CurrentLanguageChanged() override { return changed; }
    std::vector<Tavrick::Localisation::Language> GetAllLanguages() override { return {}; }
    // The language is ignored: GetCurrentLanguage keeps answering none and changed is not raised.
    // A test of a language switch raises changed itself.
    void SetCurrentLanguage(const std::string&) override {}
    std::optional<Tavrick::Localisation::Language> GetCurrentLanguage() override { return std::nullopt; }
    // Key "Play" gives "<Play>", so a label that went through translation differs from one that
    // shows the raw key. The format arguments are ignored, so wrong ones go unnoticed here.
    std::string GetTranslation(const std::string& key, const std::vector<std::any>&) override { return "<" + key + ">"; }
    // Without brackets, "Play" stays "Play", which separates this lookup from GetTranslation; the
    // requested language leaves no trace in the result.
    std::string GetTranslationByLanguage(const std::string& key, const std::string&, const std::vector<std::any>&) override {
        return key;
    }

    Engine::Event<> changed;
};

}  // namespace ServiceFakes
