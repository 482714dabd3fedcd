/*
 * Supplies the fakes and the fixture with which the promotion scheduler runs without real popups
 * or ads. SetUp binds popups, ads, wallet, saves and analytics to their interfaces, and Start()
 * then loads a PromoManagerLocal over them. A test steers it from outside: CloseAll and CloseAd
 * raise the callbacks that let the scheduler move on, and the recorded lists show what it did.
 * Popups, ads and saves belong to the fixture, so their records carry over from one Start() to the
 * next within a test.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/contracts/IPromoCustomBehavior.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/promo/PromoManagerLocal.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/economy/items/ItemsFakes.h"
#include "tests/framework/IapManagerStub.h"
#include "tests/framework/ServiceFakes.h"
#include "tests/framework/ServiceFixture.h"

namespace PromoTest {

using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::POPUP;
using Tavrick::PromoConfig;
using Tavrick::Promo::PromoManagerLocal;
using Tavrick::Promo::PromoManagerLocalConfig;

/// Popups that are only recorded; `CloseAll` empties the stack as the player would.
class FakePopups : public Tavrick::IPopupsManager {
public:
    // Grows with both kinds of show and is not emptied by CloseAll or Start(); tests that count
    // from a certain point clear it themselves.
    std::vector<POPUP> shown;
    /// When set, each show builds this popup object and hands it to the init step.
    std::function<Tavrick::Popup*()> make;
    int open = 0;

    void CloseAll() {
        // Zeroed before the event, because a listener may show the next popup from inside it: 1
        // goes to 0 and back to 1. The other order would wipe the new popup from the count.
        open = 0;
        allClosed_.Invoke();
    }
    Engine::Event<>& PopupOpenedEvent() override { return opened_; }
    Engine::Event<>& PopupsAllClosedEvent() override { return allClosed_; }
    void CloseAllPopups() override { CloseAll(); }
    void CloseCurrentPopup() override {}
    void ClosePopup(POPUP) override {}
    int GetOpenPopupsCount() override { return open; }
    bool IsPopupShowing() override { return open > 0; }
    // Answers for the stack as a whole: the requested type is ignored.
    bool IsPopupShowing(POPUP) override { return open > 0; }
    bool IsPopupWasShowed(POPUP) override { return false; }
    Tavrick::Popup* GetCurrentPopup() override { return nullptr; }
    Engine::Task<Tavrick::Popup*> ShowPopupAsync(POPUP type, Tavrick::PopupShow, InitCallback init,
                                                 Tavrick::PopupData) override {
        // Recorded before make runs, so that make can read shown.back() to decide which popup to
        // build.
        shown.push_back(type);
        ++open;
        Tavrick::Popup* popup = make ? make() : nullptr;
        // Without make there is no popup object and init is skipped, yet the show still counts as
        // open.
        if (popup && init) init(popup);
        co_return popup;
    }
    Tavrick::Popup* ShowPopup(POPUP type, Tavrick::PopupShow, Tavrick::PopupData) override {
        // Unlike the asynchronous form, this neither raises open nor calls make.
        shown.push_back(type);
        return nullptr;
    }

private:
    Engine::Event<> opened_;
    Engine::Event<> allClosed_;
};

/// Interstitial and banner readiness set by the test; a shown interstitial closes on `CloseAd`.
class FakeAds : public ServiceFakes::AdsOnScreen {
public:
    bool interstitialReady = false;
    bool bannerReady = false;
    int interstitials = 0;
    std::vector<PLACE> banners;
    Action onClosed;

    bool IsAnyInterstitialReady(PLACE, bool) override { return interstitialReady; }
    void ShowInterstitial(PLACE, Action, Action closed) override {
        ++interstitials;
        // Kept until CloseAd; a second show before that replaces the callback of the first.
        onClosed = std::move(closed);
    }
    bool IsBannerReady(PLACE) override { return bannerReady; }
    void ShowBanner(PLACE place) override { banners.push_back(place); }
    void CloseAd() {
        // The member is emptied before the call, so a callback that shows another interstitial can
        // store its own, and a repeated CloseAd with nothing new on screen does nothing.
        if (Action a = std::exchange(onClosed, {})) a();
    }
};

/// Purchases that the test completes by raising `PurchaseSuccess` itself.
class FakeIap : public ServiceFakes::IapManagerStub {
public:
    // Fills in the product id and leaves the other fields at their defaults. The event is raised
    // before Buy returns.
    void Buy(const std::string& productId) {
        Tavrick::ProductConfig product;
        product.productId = productId;
        success.Invoke(product);
    }
    void BuyProduct(const std::string& productId, PLACE) override { Buy(productId); }
};

/// Keeps the content id of every custom event.
class PromoAnalytics : public AnalyticsTest::RecordingAnalytics {
public:
    std::vector<std::string> contentIds;
    void CustomEvent(const std::string& key, int amount, const P& parameters) override {
        RecordingAnalytics::CustomEvent(key, amount, parameters);
        // An event without the parameter adds an empty text, so contentIds keeps one entry per
        // event.
        contentIds.push_back(parameters.is_object() && parameters.contains("pr_content_id")
                                 ? parameters["pr_content_id"].get<std::string>()
                                 : "");
    }
};

/// A custom condition whose answer the test sets through a shared flag.
class ScriptedCondition : public Engine::Behaviour, public Tavrick::IPromoCustomBehavior {
public:
    // Static because the template makes the instance; the value survives the test, hence the reset
    // in SetUp.
    static inline bool answer = true;
    static inline std::string initialised;
    void InitPromo(const PromoConfig& config) override { initialised = config.PromoID; }
    bool CanBeShowed() override { return answer; }
};

inline PromoConfig Promo(std::string id, int priority, std::vector<std::string> places = {"Shop"},
                         std::string popup = "SalePopup") {
    PromoConfig c;
    c.PromoID = std::move(id);
    c.PopupID = std::move(popup);
    c.Priority = priority;
    c.Placements = std::move(places);
    return c;
}

inline void SetNow(int year, int month, int day, int hour = 12, int minute = 0) {
    // The clock stands still at this UTC time until a test sets or advances it.
    Engine::Clock::SetFixed(Engine::DateTime::FromParts(year, month, day, hour, minute, 0, 0, Engine::DateTimeKind::Utc));
}

/// The scheduler on its own object over fake popups, ads, wallet, saves and analytics.
class PromoFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        wallet.balances[CURRENCY::Coins] = 0;
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
        Tavrick::ServiceLocator::Bind<Tavrick::IPopupsManager>(&popups);
        Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
        analytics = Engine::GameObject::Create("Analytics")->AddComponent<PromoAnalytics>();
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(analytics);
        ScriptedCondition::answer = true;
        ScriptedCondition::initialised.clear();
    }
    void TearDown() override {
        // Undoes RegisterCondition, as the registrations are global and would otherwise reach the
        // next test.
        for (const std::string& address : addresses) Engine::Addressables::Unregister(address);
        Engine::Resources::UnloadAll();
        ServiceFixture::TearDown();
    }

    /// A template at `address` carrying a scripted condition.
    void RegisterCondition(const std::string& address) {
        addresses.push_back(address);
        Engine::Addressables::RegisterPrefab(address, [](Engine::GameObject& root) { root.AddComponent<ScriptedCondition>(); });
    }

    /// Makes, binds and loads a scheduler over the promotions (a restart keeps the saves).
    PromoManagerLocal* Start(std::vector<PromoConfig> promos, const std::function<void(PromoManagerLocalConfig&)>& tune = {}) {
        if (manager) Engine::DestroyImmediate(manager->gameObject());
        saves.Restart();
        auto config = std::make_unique<PromoManagerLocalConfig>();
        config->PromoConfigs = std::move(promos);
        // Runs after the promotions are in place and before registration, so it can change both
        // them and the general settings.
        if (tune) tune(*config);
        Engine::Resources::Register("ServiceConfigs/PromoManagerLocal", std::move(config));
        manager = Engine::GameObject::Create("PromoManagerLocal")->AddComponent<PromoManagerLocal>();
        manager->MarkAsLoadedByLoader();
        manager->BindDeclaredService();
        manager->ResolveInjectedFields(true);
        // Load may already show promotions through the start-up check, so a subscription made on
        // the returned manager can miss those.
        manager->Load();
        return manager;
    }
    /// Writes the save as a restart would find it.
    void Restart() { saves.Write(); }

    ItemsTest::FakeWallet wallet;
    ItemsTest::FakeSaves saves;
    FakePopups popups;
    FakeAds ads;
    PromoAnalytics* analytics = nullptr;
    PromoManagerLocal* manager = nullptr;
    std::vector<std::string> addresses;
};

}  // namespace PromoTest
