// The screen service, the safe-area container and the canvas camera finder.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/screens/CanvasCameraFinder.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenSafeAreaContainer.h"
#include "ui/screens/ScreenService.h"

using namespace UiTest;
using Engine::LogType;
using Tavrick::SCREEN;
using Tavrick::UI::Screen;
using Tavrick::UI::ScreenService;

namespace {

// The address of this screen is built from the number, Screens/101, where SCREEN::Project gives
// Screens/Project.
constexpr SCREEN kShop = static_cast<SCREEN>(101);

// Refuses to be left. SetUp registers it as screen 101, so a back press while it is current must
// leave it in place.
class Locked : public Screen {
public:
    bool CanClose() const override { return false; }
};

// Prepares a screen service with two loadable prefabs, Project and 101, and counts its show events
// from the end of SetUp. Screens load on later frames, so tests step after a request before they
// look at the new screen.
class ScreensTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Tavrick::UI::RegisterUiPrefab("Screens/Project", [](Engine::GameObject& root) {
            root.AddComponent<Engine::Canvas>();
            root.AddComponent<Screen>();
        });
        Tavrick::UI::RegisterUiPrefab("Screens/101", [](Engine::GameObject& root) {
            root.AddComponent<Engine::Canvas>();
            root.AddComponent<Locked>();
        });
        service = Engine::GameObject::Create("ScreenService")->AddComponent<ScreenService>();
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(&analytics);
        Step();
        showEvents = 0;
        sub = service->ScreenShowEvent().Subscribe([this](auto) { ++showEvents; });
    }

    ScreenService* service = nullptr;
    RecordingAnalytics analytics;
    int showEvents = 0;
    Engine::Subscription sub;
};

TEST_F(ScreensTest, ShowsReplacesAndGoesBack) {
    service->ShowScreenAsync(SCREEN::Project);
    Step();
    // Held as a Ref so the test can see it turn false once the screen is destroyed; a raw pointer
    // would keep its old value.
    Engine::Ref<Screen> project = service->GetCurrentScreen();
    ASSERT_TRUE(project);
    EXPECT_EQ(project->GetScreenUniqueID(), SCREEN::Project);
    EXPECT_EQ(service->History().size(), 1u);
    EXPECT_EQ(analytics.Count("tk_screen_opened", "Project"), 1);

    // Asking for the screen already shown is refused at once: no second history entry and no show
    // event, which is why showEvents ends at 2 after three requests.
    service->ShowScreenAsync(SCREEN::Project);
    EXPECT_TRUE(logs.Has(LogType::Log, "ScreenService: Project already showed and active!"));
    EXPECT_EQ(service->History().size(), 1u);
    service->CloseCurrentScreen();
    EXPECT_TRUE(logs.Has(LogType::Log, "ScreenService: can't close last screen in the app"));

    service->ShowScreenAsync(kShop);
    Step();
    Screen* shop = service->GetCurrentScreen();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(project);  // hidden and released when the new one had shown
    EXPECT_EQ(service->History().size(), 2u);
    EXPECT_EQ(showEvents, 2);

    // The shop cannot be left; the back key does nothing.
    sim.KeyDown(Engine::KeyCode::Escape);
    Step();
    sim.KeyUp(Engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(service->GetCurrentScreen(), shop);
}

// History keeps a screen's data after its instance is gone. Project was released when the shop
// appeared, so going back loads it again, and the stored string is still in its entry.
TEST_F(ScreensTest, GoingBackReloadsThePreviousScreenWithItsData) {
    // Replaces the Locked prefab from SetUp; with that one the shop could not be closed.
    Tavrick::UI::RegisterUiPrefab("Screens/101", [](Engine::GameObject& root) { root.AddComponent<Screen>(); });
    service->ShowScreenAsync(SCREEN::Project, std::string("first"));
    Step();
    service->ShowScreenAsync(kShop);
    Step();
    service->CloseCurrentScreen();
    Step();
    Step();
    ASSERT_NE(service->GetCurrentScreen(), nullptr);
    EXPECT_EQ(service->GetCurrentScreen()->GetScreenUniqueID(), SCREEN::Project);
    ASSERT_EQ(service->History().size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(service->History()[0].Data), "first");
}

// No prefab is registered for 102, so loading fails and there is no screen to show; each of the
// two problems logs its own warning. Nothing was shown before, so the current screen stays null.
TEST_F(ScreensTest, MissingScreenWarnsAndKeepsTheCurrentOne) {
    service->ShowScreenAsync(static_cast<SCREEN>(102));
    Step();
    EXPECT_TRUE(logs.Has(LogType::Warning, "Screens from address Screens/102 can't be loaded"));
    EXPECT_TRUE(logs.Has(LogType::Warning, "ScreenService: Try to show null screen!"));
    EXPECT_EQ(service->GetCurrentScreen(), nullptr);
}

TEST_F(ScreensTest, SafeAreaTable) {
    struct Case {
        const char* name;
        Engine::Vector4 insets;  // left, bottom, right, top
        bool homeButton, bannerAffect;
        std::optional<std::map<Tavrick::Ads::BANNER_POS, int>> banner;
        Engine::Vector2 anchorMin, anchorMax;
    };
    using Tavrick::Ads::BANNER_POS;
    // The expected anchors fit a screen 600 high: insets of 30 below and 60 above give 30/600 =
    // 0.05 and 1 - 60/600 = 0.9, and a bottom banner of 120 gives 0.2. In that banner row the home
    // button flag is off and the bottom inset of 30 adds nothing.
    const Case cases[] = {
        {"whole screen", {}, true, true, std::nullopt, {0, 0}, {1, 1}},
        {"notch and home bar", {0, 30, 0, 60}, true, false, std::nullopt, {0, 0.05f}, {1, 0.9f}},
        {"bottom banner, no home bar", {0, 30, 0, 0}, false, true, std::map<BANNER_POS, int>{{BANNER_POS::BOTTOM, 120}},
         {0, 0.2f}, {1, 1}},
        {"top banner", {0, 0, 0, 0}, true, true, std::map<BANNER_POS, int>{{BANNER_POS::TOP, 60}}, {0, 0}, {1, 0.9f}},
        {"banner ignored", {0, 0, 0, 0}, true, false, std::map<BANNER_POS, int>{{BANNER_POS::TOP, 60}}, {0, 0}, {1, 1}},
    };
    ServiceFakes::AdsOnScreen ads;
    Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Screen::safeAreaInsets = c.insets;
        ads.bannerOffsets = c.banner;
        Engine::GameObject* go;
        Tavrick::UI::ScreenSafeAreaContainer* panel;
        {
            // The flags are set inside the scope so that they are in place before the component
            // first works out its anchors.
            Engine::BuildScope build;
            go = UiChildWith("SafeArea");
            panel = go->AddComponent<Tavrick::UI::ScreenSafeAreaContainer>();
            panel->_iPhoneHomeButtonAffect = c.homeButton;
            panel->_adsBannerAffect = c.bannerAffect;
        }
        Step();
        EXPECT_NEAR(RectOf(go)->anchorMin().y, c.anchorMin.y, 1e-4);
        EXPECT_NEAR(RectOf(go)->anchorMax().y, c.anchorMax.y, 1e-4);
        EXPECT_NEAR(RectOf(go)->anchorMin().x, c.anchorMin.x, 1e-4);
        EXPECT_NEAR(RectOf(go)->anchorMax().x, c.anchorMax.x, 1e-4);
        Engine::DestroyImmediate(go);
    }
}

// The panel looks for the ads service at intervals and stops after ten tries, which 10.5 seconds
// covers. A service bound later goes unnoticed until the object is switched off and on. After that
// the panel follows the service's event.
TEST_F(ScreensTest, SafeAreaFollowsTheBannerAndGivesUpLookingAfterTenTries) {
    Engine::GameObject* go = UiChildWith("SafeArea");
    auto* panel = go->AddComponent<Tavrick::UI::ScreenSafeAreaContainer>();
    StepSeconds(10.5);
    ServiceFakes::AdsOnScreen ads;
    ads.bannerOffsets = std::map<Tavrick::Ads::BANNER_POS, int>{{Tavrick::Ads::BANNER_POS::BOTTOM, 60}};
    Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
    StepSeconds(2);
    EXPECT_NEAR(RectOf(go)->anchorMin().y, 0.0f, 1e-4);  // no longer looking

    go->SetActive(false);
    go->SetActive(true);  // a new search finds it at once
    // A banner of 60 on a height of 600 is 0.1, and it is there without a step, because enabling
    // looks immediately.
    EXPECT_NEAR(RectOf(go)->anchorMin().y, 0.1f, 1e-4);
    ads.bannerOffsets.reset();
    ads.rectChanged.Invoke();
    EXPECT_NEAR(RectOf(go)->anchorMin().y, 0.0f, 1e-4);
    (void)panel;
}

// The finder keeps looking while no main camera exists, so a canvas may be created before the
// camera; 1.1 seconds is long enough for its next look.
TEST_F(ScreensTest, CanvasCameraFinderFollowsTheMainCamera) {
    Engine::GameObject* canvasObject = UiChildWith("Popups");
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->AddComponent<Tavrick::UI::CanvasCameraFinder>();
    Step();
    EXPECT_EQ(canvas->worldCamera.Get(), nullptr);
    Engine::GameObject* cameraGo = Engine::GameObject::Create("Main Camera");
    cameraGo->tag = "MainCamera";
    auto* camera = cameraGo->AddComponent<Engine::Camera>();
    StepSeconds(1.1);
    EXPECT_EQ(canvas->worldCamera.Get(), camera);
}

}  // namespace
