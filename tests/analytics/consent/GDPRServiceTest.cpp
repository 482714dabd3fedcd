/*
 * Checks when the consent service asks the player and when it lets start-up go on, with a popups
 * manager that merely notes the requests. A test registers a configured terms version, stores an
 * accepted one and then makes the service, whose loading compares the two. If consent is needed,
 * the double holds the request and the service stays unloaded until the callback is called. If
 * not, the service is loaded at once and raises the accepted event all the same.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "analytics/consent/GDPRService.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "framework/contracts/IPopupsManager.h"
#include "tests/analytics/ServiceMaker.h"
#include "tests/framework/ServiceFixture.h"

using Engine::PlayerPrefs;
using Tavrick::POPUP;
using Tavrick::PopupShow;
using Tavrick::GDPR::GDPRService;
using Tavrick::GDPR::GDPRServiceConfig;

namespace {

/// The popup class as the popup service hands it out.
using PopupPtr = decltype(std::declval<Tavrick::IPopupsManager&>().GetCurrentPopup());

/// Keeps which popups were asked for; shows none.
class PopupsDouble : public Engine::Behaviour, public Tavrick::IPopupsManager {
public:
    // Type and option of each request, in the order they came in.
    std::vector<std::pair<POPUP, PopupShow>> shown;
    Engine::Event<> opened, allClosed;
    Engine::Event<>& PopupOpenedEvent() override { return opened; }
    Engine::Event<>& PopupsAllClosedEvent() override { return allClosed; }
    void CloseAllPopups() override {}
    void CloseCurrentPopup() override {}
    void ClosePopup(POPUP) override {}
    int GetOpenPopupsCount() override { return 0; }
    bool IsPopupShowing() override { return false; }
    bool IsPopupShowing(POPUP) override { return false; }
    bool IsPopupWasShowed(POPUP) override { return false; }
    PopupPtr GetCurrentPopup() override { return nullptr; }
    // Both ways of showing a popup note the request alike, so the tests do not depend on which one
    // the service uses. The callback is dropped, so accepting is up to the test.
    Engine::Task<PopupPtr> ShowPopupAsync(POPUP type, PopupShow option, InitCallback,
                                                     Tavrick::PopupData) override {
        shown.emplace_back(type, option);
        co_return nullptr;
    }
    PopupPtr ShowPopup(POPUP type, PopupShow option, Tavrick::PopupData) override {
        shown.emplace_back(type, option);
        return nullptr;
    }
};

// An empty assets folder: only the configurations a test registers exist.
class GDPRServiceTest : public ConfigAssetsFixture {
protected:
    void SetUp() override {
        ConfigAssetsFixture::SetUp();
        popups = Engine::GameObject::Create("Popups")->AddComponent<PopupsDouble>();
        Tavrick::ServiceLocator::Bind<Tavrick::IPopupsManager>(popups);
        // Subscribed before a service exists, because the event can be raised while the service is
        // still loading.
        accepted = GDPRService::GDPRAcceptedEvent().Subscribe([this] { ++acceptedCount; });
    }
    void TearDown() override {
        Engine::Resources::Unregister("ServiceConfigs/GDPRService");  // none left for the next test
        ConfigAssetsFixture::TearDown();
    }
    void UseVersion(std::optional<int> versionTos) {
        // Registered assets stay for the process: one another test left is dropped first.
        Engine::Resources::Unregister("ServiceConfigs/GDPRService");
        // No value means no asset at all, which is a different case from a configured version of
        // 0.
        if (!versionTos) return;
        auto config = std::make_unique<GDPRServiceConfig>();
        config->versionTos = *versionTos;
        Engine::Resources::Register("ServiceConfigs/GDPRService", std::move(config));
    }
    PopupsDouble* popups = nullptr;
    Engine::Subscription accepted;
    int acceptedCount = 0;
};

TEST_F(GDPRServiceTest, ConsentVersionTable) {
    struct Case {
        std::optional<int> configured;  // none: no configuration asset
        std::optional<int> stored;      // none: never accepted
        bool popup;
    };
    // The popup comes when the configured version is above the stored one: 4 over 3 asks, 4 over 4
    // or 5 does not. With nothing stored, 1 asks and 0 does not. Without a configuration asset it
    // asks even though 7 is stored.
    const Case cases[] = {
        {std::nullopt, 7, true}, {0, std::nullopt, false}, {4, 3, true},
        {4, 4, false},           {4, 5, false},           {1, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "configured " << c.configured.value_or(-1) << " stored "
                                        << c.stored.value_or(-1));
        // The test framework sets the fixture up once per test, so each case after the first
        // renews it by hand. The case with 1 configured needs the 5 stored just before it to be
        // gone. The counter is a plain member that SetUp() leaves alone, so it is cleared here.
        if (&c != cases) {
            TearDown();
            SetUp();
            acceptedCount = 0;
        }
        UseVersion(c.configured);
        if (c.stored) PlayerPrefs::SetInt(GDPRService::VERSION_TOS, *c.stored);
        auto* service = AnalyticsTest::MakeLoaderService<GDPRService>();
        EXPECT_EQ(service->IsLoaded(), !c.popup);
        // Where no popup is needed the event is still raised once, so listeners need not tell the
        // two paths apart.
        EXPECT_EQ(acceptedCount, c.popup ? 0 : 1);
        if (c.popup) {
            ASSERT_EQ(popups->shown.size(), 1u);
            EXPECT_EQ(popups->shown[0], std::make_pair(POPUP::GDPR, PopupShow::STACK));
        } else {
            EXPECT_TRUE(popups->shown.empty());
        }
    }
}

TEST_F(GDPRServiceTest, AcceptStoresTheConfiguredVersionAndTheNextStartAsksNothing) {
    UseVersion(4);
    PlayerPrefs::SetInt(GDPRService::VERSION_TOS, 3);
    auto* service = AnalyticsTest::MakeLoaderService<GDPRService>();
    ASSERT_FALSE(service->IsLoaded());
    StepFrames(30);
    EXPECT_FALSE(service->IsLoaded());  // start-up waits for the player
    // Stands in for the player's click, as the double never shows a popup that could be clicked.
    service->GDPRPopupCallback();
    EXPECT_TRUE(service->IsLoaded());
    EXPECT_EQ(PlayerPrefs::GetInt(GDPRService::VERSION_TOS), 4);
    EXPECT_EQ(acceptedCount, 1);

    PlayerPrefs::Save();
    // The accepted version was saved just before, so the second service has to find the 4 in the
    // stored preferences and not in what the first one left in memory.
    RestartPreferences();
    // Removes the first start's request, so an empty list afterwards speaks for the second start
    // alone.
    popups->shown.clear();
    auto* next = AnalyticsTest::MakeLoaderService<GDPRService>();
    EXPECT_TRUE(next->IsLoaded());
    EXPECT_TRUE(popups->shown.empty());
}

}  // namespace
