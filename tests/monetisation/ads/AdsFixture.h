/*
 * Runs the ads service in tests over a simulated network, with in-memory fakes for the wallet,
 * user info, purchases and analytics. SetUp binds the fakes and builds a default configuration
 * that a test may edit; StartAds hands that configuration to the resource registry and loads the
 * service, so edits must come first. WaitForNetwork then steps frames until advertisements are
 * loaded, after which a test drives the service and inspects what the fakes recorded. RestartAds
 * rebuilds the configuration from the JSON text that StartAds saved and keeps using the same
 * fakes.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/IUserInfoService.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/ads/AdsService.h"
#include "monetisation/ads/adapters/AdsPlatformApplovin.h"
#include "platform/MaxSdk.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/framework/IapManagerStub.h"
#include "tests/framework/ServiceFakes.h"
#include "tests/framework/ServiceFixture.h"

namespace AdsTest {

using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::REASON;
using namespace Tavrick::Ads;
using Platform::MaxSdk;

/// A wallet of every currency, with working per-currency observers, recording each addition.
class FakeWallet : public ServiceFakes::WalletStub {
public:
    // Member-wise equality lets a test compare a whole recorded addition, or the whole list, in
    // one expectation.
    struct Addition {
        OptionalCurrency currency;
        int value;
        REASON reason;
        std::string itemId;
        PLACE place;
        bool operator==(const Addition&) const = default;
    };
    // A currency without a key here counts as unknown: it reads as -1 and AddCurrency leaves it
    // out. Set can add a key.
    std::map<CURRENCY, int> balances{{CURRENCY::Noads, 0}, {CURRENCY::Vip, 0}, {CURRENCY::Coins, 0}};
    std::vector<Addition> additions;

    // Observers are dropped without being called. The id counter keeps running, so an id handed
    // out before the reset cannot match an observer added after it.
    void Reset() {
        balances = {{CURRENCY::Noads, 0}, {CURRENCY::Vip, 0}, {CURRENCY::Coins, 0}};
        additions.clear();
        observers_.clear();
    }
    // Overwrites the balance and notifies even if the value is unchanged. Nothing is written to
    // additions, so those hold only what came through AddCurrency.
    void Set(CURRENCY currency, int value) {
        balances[currency] = value;
        Notify(currency);
    }
    void AddCurrency(OptionalCurrency currency, int value, REASON reason, const std::string& itemId,
                     PLACE place) override {
        // Recorded before the checks, so an addition with no currency, an unknown currency or a
        // value of 0 still shows up in the list, though it changes no balance and notifies nobody.
        additions.push_back({currency, value, reason, itemId, place});
        if (!currency || !balances.count(*currency) || value == 0) return;
        balances[*currency] += value;
        // Observers get the new total, not the amount added: 50 coins added to a balance of 20
        // reports 70.
        Notify(*currency);
    }
    int GetCurrency(OptionalCurrency currency) override {
        // -1 keeps an unknown currency apart from a known one with a balance of 0.
        if (!currency || !balances.count(*currency)) return -1;
        return balances[*currency];
    }
    ObserverId AddBalanceChangeObserver(OptionalCurrency currency, std::function<void(int)> callback) override {
        // The counter is raised before use, so the first id is 1 and the returned id is the one
        // just stored.
        observers_.push_back({++nextId_, currency, std::move(callback)});
        return nextId_;
    }
    // The id alone decides, since ids are shared out across all currencies; an id that is not in
    // the list removes nothing.
    void RemoveBalanceChangeObserver(OptionalCurrency, ObserverId id) override {
        std::erase_if(observers_, [id](const Observer& o) { return o.id == id; });
    }
    size_t ObserverCount() const { return observers_.size(); }

private:
    struct Observer {
        ObserverId id;
        OptionalCurrency currency;
        std::function<void(int)> callback;
    };
    // The general event fires first, then the observers of this currency in the order they were
    // added. The balance is read again for each call, so if one callback changes it, the later
    // ones receive the newer value.
    void Notify(CURRENCY currency) {
        changed.Invoke(currency, balances[currency]);
        // Callbacks may add or remove observers, which would invalidate iterators into the live
        // list. Because of the copy, an observer removed during the round is still called once
        // more.
        std::vector<Observer> snapshot = observers_;
        for (const Observer& o : snapshot)
            if (o.currency == currency) o.callback(balances[currency]);
    }
    std::vector<Observer> observers_;
    ObserverId nextId_ = 0;
};

/// Analytics that keeps each custom event with its placement, and each revenue report.
class AdsAnalytics : public AnalyticsTest::RecordingAnalytics {
public:
    struct Revenue {
        std::string currency;
        double revenue;
        std::string network, format, placement;
    };
    std::vector<std::string> placed;  // "key placement network"
    std::vector<Revenue> revenues;

    // The recorder is a component of a new game object, so callers get a plain pointer and must
    // not delete it.
    static AdsAnalytics* Bind() {
        auto* r = Engine::GameObject::Create("AdsAnalytics")->AddComponent<AdsAnalytics>();
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(r);
        return r;
    }
    void CustomEvent(const std::string& key, int amount, const P& parameters) override {
        // The base class records first, so its own list of keys, which the fixture's Keys reads,
        // stays complete.
        RecordingAnalytics::CustomEvent(key, amount, parameters);
        std::string line = key;
        // Without an object of parameters the line is the bare key. A missing field is skipped
        // without a gap: a key "k" with only the placement "Banner" gives "k Banner".
        if (parameters.is_object()) {
            if (parameters.contains("pr_placement")) line += " " + parameters["pr_placement"].get<std::string>();
            if (parameters.contains("pr_ad_network")) line += " " + parameters["pr_ad_network"].get<std::string>();
        }
        placed.push_back(line);
    }
    void AdRevenue(const std::string& currency, double revenue, const std::string& network, const std::string& format,
                   const std::string& placement) override {
        revenues.push_back({currency, revenue, network, format, placement});
    }
};

// Gives fixed answers except for the two public fields, and its setters discard what they receive,
// so a name or deep link set by the service never reads back.
class FakeUserInfo : public Tavrick::IUserInfoService {
public:
    int sessions = 1;
    bool firstLaunch = false;
    bool IsFirstLaunch() override { return firstLaunch; }
    Engine::DateTime InstallDate() override { return {}; }
    Engine::DateTime PreviousLaunchDate() override { return {}; }
    int PlayingDaysCount() override { return 1; }
    int SessionCount() override { return sessions; }
    std::string DeepLink() override { return ""; }
    void SetDeepLink(const std::string&) override {}
    std::string PlayerName() override { return ""; }
    void SetPlayerName(const std::string&) override {}
};

class FakeIap : public ServiceFakes::IapManagerStub {
public:
    bool initialised = true;
    Tavrick::ProductConfig product;
    bool IsInitialised() override { return initialised; }
};

inline constexpr const char* kSdkKey = "test-sdk-key-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_01234";
// The store entry in the configuration and the registered prefab must both use this path, or the
// service would look for a template that was not registered.
inline constexpr const char* kTemplate = "Test/Ads/Applovin";

// The defaults describe an enabled placement with no currency, no waiting interval and an empty
// reward text.
inline AdsPlaceRewardedModel Rewarded(std::string name, std::vector<Tavrick::Currency::CurrencyReward> currency = {},
                                      int minutes = 0, std::string reward = "") {
    AdsPlaceRewardedModel entry;
    entry.Name = std::move(name);
    entry.RewardCurrency = std::move(currency);
    entry.MinutesInterval = minutes;
    entry.Reward = std::move(reward);
    entry.Enabled = true;
    return entry;
}

// With all defaults the placement has no click counts and no interval of its own, so a test sets
// only the gate it is about.
inline AdsPlaceInterstitialModel Interstitial(std::string name, int firstSession = 0, int later = 0,
                                              float interval = 0) {
    AdsPlaceInterstitialModel entry;
    entry.Name = std::move(name);
    entry.ClicksNeedToShowFirstSession = firstSession;
    entry.ClicksNeedToShow = later;
    entry.IntervalSeconds = interval;
    entry.Enabled = true;
    return entry;
}

/// The ads service on its own object over the simulated network, with a fake wallet, user
/// info and purchases, and analytics that records.
class AdsFixture : public ServiceFixture {
protected:
    // Table tests call TearDown and SetUp again between cases on the same fixture object, so the
    // members that survive, such as the wallet and the purchases, must be put back to their
    // starting state here.
    void SetUp() override {
        ServiceFixture::SetUp();
        Engine::AudioListener::pause = false;
        wallet.Reset();
        user = FakeUserInfo{};
        iap.initialised = true;
        // The purchases fake outlives each service, so handlers left by an earlier one would
        // otherwise stay subscribed. The success event is cleared separately because it does not
        // fit a list of Event<> pointers.
        for (Engine::Event<>* e : {&iap.initialized, &iap.started, &iap.failed}) e->UnsubscribeAll();
        iap.success.UnsubscribeAll();
        config = std::make_unique<AdsServiceConfig>();
        config->_interstitialIntervalAfterRewarded = 2;
        config->Stores = {{Tavrick::STORE::GooglePlay, kTemplate}};
        config->_adsPlacesRewarded = {Rewarded("MultiplyX2Coins", {{"Coins", 50}})};
        config->_adsPlacesInterstitial = {Interstitial("LevelComplete")};
        AdsPlaceBannerModel banner;
        banner.Name = "Banner";
        banner.Enabled = true;
        banner.Position = BANNER_POS::BOTTOM;
        config->_adsPlacesBanner = {banner};
        analytics = AdsAnalytics::Bind();
        // The locator receives plain pointers to fixture members; the fixture stays their owner.
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
        Tavrick::ServiceLocator::Bind<Tavrick::IUserInfoService>(&user);
        Tavrick::ServiceLocator::Bind<Tavrick::IAP::IIapManager>(&iap);
        MaxSdk::Simulation().defaultShow.duration = 1.0;
        RegisterTemplate();
    }
    void TearDown() override {
        // The configuration registered by StartAds would otherwise shadow the shipped file for later tests.
        Engine::Resources::Unregister("ServiceConfigs/AdsService");
        Engine::Resources::UnloadAll();
        ServiceFixture::TearDown();
    }

    /// The live adapter's template at `kTemplate`, with the key, the four units and `tweak`.
    void RegisterTemplate(std::function<void(AdsPlatformApplovin&)> tweak = {}) {
        // Kept so that RestartAds can register the same template again. A call without an argument
        // replaces an earlier tweak with none.
        tweak_ = tweak;
        // The tweak is captured by value because the builder can run after this method has
        // returned.
        Engine::Resources::RegisterPrefab(kTemplate, [tweak](Engine::GameObject& root) {
            auto* adapter = root.AddComponent<AdsPlatformApplovin>();
            adapter->SDKKey = kSdkKey;
            adapter->_interstitialUnitID = "inter";
            adapter->_rewardedUnitID = "rewarded";
            adapter->_bannerUnitID = "banner";
            adapter->_appOpenUnitID = "appopen";
            // Runs last, so it can override the key and units set above. The check is needed
            // because calling an empty std::function throws.
            if (tweak) tweak(*adapter);
        });
    }

    /// Loads the service with `config` (kept for a restart in `configCopy`).
    AdsService* StartAds() {
        // Must come before the move below, which takes the configuration away; RestartAds depends
        // on this text.
        configJson = config->ToJsonValue().dump();
        Engine::Resources::Register("ServiceConfigs/AdsService", std::move(config));
        Engine::GameObject* go = Engine::GameObject::Create("AdsService");
        ads = go->AddComponent<AdsService>();
        ads->MarkAsLoadedByLoader();
        // The dependencies are set by hand, and the service is bound, before Load runs.
        ads->_currencyManager = &wallet;
        ads->_analyticsManager = analytics;
        ads->_userInfoService = &user;
        ads->_iapManager = &iap;
        Tavrick::ServiceLocator::Bind<IAdsManager>(ads);
        ads->Load();
        return ads;
    }
    /// The service again, on a fresh object, with the same configuration, as the next start.
    AdsService* RestartAds() {
        // Needs an earlier StartAds. The old service is destroyed first, so two of them never run
        // side by side.
        Engine::DestroyImmediate(ads->gameObject());
        ads = nullptr;
        Engine::Resources::UnloadAll();
        // StartAds moved the previous object away, so a new one is filled from the saved JSON.
        config = std::make_unique<AdsServiceConfig>();
        EXPECT_TRUE(config->FromJsonOverwrite(configJson));
        RegisterTemplate(tweak_);
        RestartPreferences();
        return StartAds();
    }
    // Null before StartAds, without an adapter, or when the adapter is of another type.
    AdsPlatformApplovin* Live() const { return ads ? dynamic_cast<AdsPlatformApplovin*>(ads->Adapter()) : nullptr; }
    /// Runs frames until the network has loaded the rewarded and interstitial units.
    void WaitForNetwork() {
        // The adapter may not exist yet, so it is tested before use. Waiting for an empty delivery
        // queue keeps leftover load events out of the test's own steps. A failed ASSERT leaves
        // only this helper, not the calling test.
        ASSERT_TRUE(StepUntil([&] {
            IAdsPlatform* a = ads->Adapter();
            return a && a->isInitialized() && a->IsRewardedReady() && a->IsInterstitialReady() &&
                   !Live()->IsDelivering() && Live()->QueuedCount() == 0;
        }, 1200));
    }
    std::vector<std::string> Keys(const std::string& prefix = "tk_ads_") const {
        std::vector<std::string> keys;
        // Searching backwards from position 0 can match only at the start, so this is a plain
        // prefix test.
        for (const std::string& k : analytics->Keys())
            if (k.rfind(prefix, 0) == 0) keys.push_back(k);
        return keys;
    }

    // Usable between SetUp and StartAds; after that it has been moved from.
    std::unique_ptr<AdsServiceConfig> config;
    std::string configJson;
    std::function<void(AdsPlatformApplovin&)> tweak_;
    AdsService* ads = nullptr;
    FakeWallet wallet;
    FakeUserInfo user;
    FakeIap iap;
    AdsAnalytics* analytics = nullptr;
};

}  // namespace AdsTest
