/*
 * Drives OfferService through offer platforms registered as prefabs, and checks which rewards
 * reach the wallet, which platform is chosen for the store and how the widgets follow
 * availability. Start() registers a config and brings up a fresh service over it; the service
 * makes the platform, on which a test raises events by hand. Answers are set through the static
 * flags of ScriptedOffers, and results are read from the wallet and the log. The wallet must be
 * bound and the prefabs registered before Start(), which SetUp takes care of.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/offer/OfferPlatformFyber.h"
#include "monetisation/offer/OfferPlatformMistplay.h"
#include "monetisation/offer/OfferService.h"
#include "monetisation/offer/OfferWidgets.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/economy/items/ItemsFakes.h"
#include "tests/framework/ServiceFixture.h"

using Engine::LogType;
using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::REASON;
using Tavrick::STORE;
using namespace Tavrick::Offer;

namespace {

/// A platform whose availability and rewards the test drives.
class ScriptedOffers : public Engine::Behaviour, public IOfferPlatform {
public:
    // Static because the service creates the component from its prefab: a test can set the answer
    // before an instance exists, and SetUp must reset it between tests.
    static inline bool available = false;
    // Empty means Init was not called, which a plain bool could not tell from a call with false.
    static inline std::optional<bool> initialisedWithBackend;
    Engine::Event<>& Available() override { return available_; }
    Engine::Event<const std::string&, int>& RewardEvent() override { return reward_; }
    bool IsOfferAvailable() override { return available; }
    void Init(bool useBackendRewards) override { initialisedWithBackend = useBackendRewards; }
    void ShowOffersWindow(OfferCallback show, OfferCallback, OfferCallback) override {
        if (show) show();
    }
    Engine::Event<> available_;
    Engine::Event<const std::string&, int> reward_;
};

class OfferServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        ScriptedOffers::available = false;
        ScriptedOffers::initialisedWithBackend.reset();
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
        Engine::Resources::RegisterPrefab("Test/ScriptedOffers", [](Engine::GameObject& root) { root.AddComponent<ScriptedOffers>(); });
        Engine::Resources::RegisterPrefab("Test/Fyber", [](Engine::GameObject& root) {
            auto* fyber = root.AddComponent<OfferPlatformFyber>();
            fyber->_appID = "fyber-app-4711";
            fyber->_securityToken = "fyber-token-0815";
        });
        Engine::Resources::RegisterPrefab("Test/Mistplay", [](Engine::GameObject& root) {
            root.AddComponent<OfferPlatformMistplay>()->_developerKey = "mistplay-key-42";
        });
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        ServiceFixture::TearDown();
    }
    // Replaces the service with one built over the given store rows. Pointers from an earlier call
    // dangle afterwards, so the tests go through the member instead.
    OfferService* Start(std::vector<OfferServiceConfig::OfferServiceStoreConfig> stores, bool backend = false) {
        // Destroyed at once, not at the end of the frame, so the old service is gone before the
        // new one binds itself.
        if (service) Engine::DestroyImmediate(service->gameObject());
        auto config = std::make_unique<OfferServiceConfig>();
        config->_stores = std::move(stores);
        config->_useBackendRewards = backend;
        Engine::Resources::Register("ServiceConfigs/OfferService", std::move(config));
        service = Engine::GameObject::Create("OfferService")->AddComponent<OfferService>();
        service->MarkAsLoadedByLoader();
        service->BindDeclaredService();
        service->ResolveInjectedFields(true);
        service->Load();
        return service;
    }
    // Needs an earlier Start(). Gives null when no platform was made or when it is of another
    // type.
    ScriptedOffers* Platform() { return dynamic_cast<ScriptedOffers*>(service->Platform()); }

    ItemsTest::FakeWallet wallet;
    OfferService* service = nullptr;
};

TEST_F(OfferServiceTest, RewardsReachTheWalletOnlyAsPositiveSoftCurrencies) {
    // "granted" is what the wallet sees and "raised" what the event's listeners see. With backend
    // set, Coins 50 and Noads 1 are both raised and neither is granted. Without it, Coins 50 gives
    // both, while Coins 0, Coins -5 and Noads 1 give neither.
    struct Case {
        const char* currency;
        int amount;
        bool backend;
        bool granted;
        bool raised;
    } cases[] = {
        {"Coins", 50, false, true, true},  {"coins", 5, false, true, true},   {"Coins", 0, false, false, false},
        {"Coins", -5, false, false, false}, {"Noads", 1, false, false, false}, {"Vip", 1, false, false, false},
        {"Gems", 10, false, false, false},  {"Coins", 50, true, false, true},  {"Noads", 1, true, false, true},
    };
    for (const Case& c : cases) {
        // The wallet outlives the service, so the additions of the previous case have to go before
        // counting.
        wallet.additions.clear();
        Start({{STORE::GooglePlay, "Test/ScriptedOffers"}}, c.backend);
        ASSERT_NE(Platform(), nullptr);
        EXPECT_EQ(ScriptedOffers::initialisedWithBackend, c.backend);
        std::vector<std::pair<std::string, int>> raised;
        auto sub = service->RewardEvent().Subscribe([&](const std::string& k, int a) { raised.emplace_back(k, a); });
        Platform()->reward_.Invoke(c.currency, c.amount);
        const std::string name = std::string(c.currency) + " " + std::to_string(c.amount);
        ASSERT_EQ(wallet.additions.size(), c.granted ? 1u : 0u) << name;
        if (c.granted) {
            // The second case passes lower-case coins and must land on the same CURRENCY::Coins.
            EXPECT_EQ(wallet.additions[0], (ItemsTest::FakeWallet::Addition{CURRENCY::Coins, c.amount, REASON::Ads, "offer", PLACE::Promo}));
        }
        EXPECT_EQ(raised.size(), c.raised ? 1u : 0u) << name;
    }
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "OfferService: reward refused: 1 of \"Vip\""));
}

TEST_F(OfferServiceTest, PlatformsByStoreAndWithout) {
    // The store here is GooglePlay, as the warning below spells out, so a row for Appstore selects
    // nothing; the service still counts as loaded.
    Start({{STORE::Appstore, "Test/ScriptedOffers"}});
    EXPECT_EQ(service->Platform(), nullptr);
    EXPECT_FALSE(service->IsOfferAvailable());
    EXPECT_TRUE(service->IsLoaded());
    int errors = 0;
    service->ShowOffersWindow({}, {}, [&] { ++errors; });
    EXPECT_EQ(errors, 1) << "without a platform the caller hears of it";
    EXPECT_TRUE(logs.Has(LogType::Warning, "OfferService: no offerPlatform for this current Store GooglePlay"));

    Start({{STORE::GooglePlay, "Test/Missing"}});
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "OfferService: Can't find IOfferPlatform config."));

    Start({{STORE::GooglePlay, "Test/Mistplay"}, {STORE::GooglePlay, "Test/Fyber"}});
    EXPECT_EQ(service->PlatformName(), "OfferPlatformFyber") << "a later row replaces the earlier";
    EXPECT_TRUE(service->IsOfferAvailable());
    service->ShowOffersWindow({}, {}, {});
    EXPECT_TRUE(logs.Has(LogType::Warning, "OfferPlatformFyber : add SDK_FYBER_OFFER symbol to project settings defines"));
    Start({{STORE::GooglePlay, "Test/Mistplay"}});
    EXPECT_FALSE(service->IsOfferAvailable());
    // Both platforms that carry credentials have been started by now, so the dump holds whatever
    // they logged.
    for (const char* secret : {"fyber-app-4711", "fyber-token-0815", "mistplay-key-42"})
        EXPECT_EQ(logs.Dump().find(secret), std::string::npos) << secret;
}

TEST_F(OfferServiceTest, BannerButtonAndPromotionConditionFollowAvailability) {
    // Made before a service exists and asked again after Start(), so it must look the service up
    // at the time of the question, not when constructed.
    OfferCustomPromo condition;
    EXPECT_FALSE(condition.CanBeShowed()) << "no service";
    Start({{STORE::GooglePlay, "Test/ScriptedOffers"}});
    EXPECT_FALSE(condition.CanBeShowed());

    Engine::GameObject* banner = Engine::GameObject::Create("OffersBanner");
    banner->AddComponent<OffersBannerDeactivator>();
    EXPECT_FALSE(banner->activeSelf());
    ScriptedOffers::available = true;
    EXPECT_TRUE(condition.CanBeShowed());
    banner->SetActive(true);
    EXPECT_TRUE(banner->activeSelf());
    ScriptedOffers::available = false;
    // Changing the static flag tells nobody; the event is what makes the banner check again and
    // switch itself off.
    Platform()->available_.Invoke();
    EXPECT_FALSE(banner->activeSelf());

    auto* analytics = AnalyticsTest::RecordingAnalytics::Bind();
    ScriptedOffers::available = true;
    auto* button = Engine::GameObject::Create("ShowOffers")->AddComponent<ShowOffersWindowButton>();
    Step();
    button->OnButtonClick();
    EXPECT_EQ(analytics->Keys(), (std::vector<std::string>{"tk_btn_click"}));
    EXPECT_TRUE(logs.Has(LogType::Log, "OfferService: ShowOffersWindow"));
}

}  // namespace
