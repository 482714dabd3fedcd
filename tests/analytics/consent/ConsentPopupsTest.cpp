/*
 * Checks the consent popup, the forget-me confirmation and the forget-me button on the real popups
 * manager, with analytics replaced by a recorder. The fixture registers the popups, creates the
 * manager and binds the recorder; a test then loads the consent service, which opens its popup, or
 * shows a popup itself. Clicks are made by invoking a button's onClick, and frames are stepped
 * wherever opening or closing takes time. The results are read from the manager's current popup,
 * the stored preferences and the names of the events sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/consent/ConsentPopups.h"
#include "analytics/consent/GDPRForgetMeButton.h"
#include "analytics/consent/GDPRForgetMePopup.h"
#include "analytics/consent/GDPRPopup.h"
#include "analytics/consent/GDPRService.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Button.h"
#include "framework/startup/NetworkManager.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/analytics/ServiceMaker.h"
#include "tests/framework/ServiceFixture.h"
#include "ui/UiRegistration.h"
#include "ui/popups/PopupsManager.h"
#include "ui/widgets/LocalizedText.h"
#include "ui/widgets/OpenLinkButton.h"

using Engine::PlayerPrefs;
using Tavrick::POPUP;
using Tavrick::PopupData;
using Tavrick::PopupShow;
using namespace Tavrick::GDPR;

namespace {

/// Stands for the wipe: counts its runs and ends when released.
Engine::Task<void> Wipe(int* runs, const bool* release) {
    // The count goes up as soon as the task runs, before the first wait, so a test can see a wipe
    // that has begun but not ended. Both pointers are read across frames and must outlive the
    // task.
    ++*runs;
    while (!*release) co_await Engine::NextFrame();
}

class ConsentPopupsTest : public ConfigAssetsFixture {
protected:
    void SetUp() override {
        ConfigAssetsFixture::SetUp();
        Tavrick::UI::RegisterUi();
        RegisterConsentPopups();
        // Created after both registrations, so the popups are known by the time the manager runs
        // its first frame.
        manager = Engine::GameObject::Create("PopupsManager")->AddComponent<Tavrick::UI::PopupsManager>();
        Step();
        analytics = AnalyticsTest::RecordingAnalytics::Bind();
    }
    // Loads the consent service with a configured and an accepted terms version. Both are put in
    // place before the service is made, since making it also loads it and loading decides about
    // the popup: 4 configured over 3 stored asks the player.
    GDPRService* StartConsent(int configured, int stored) {
        auto config = std::make_unique<GDPRServiceConfig>();
        config->versionTos = configured;
        Engine::Resources::Register("ServiceConfigs/GDPRService", std::move(config));
        PlayerPrefs::SetInt(GDPRService::VERSION_TOS, stored);
        return AnalyticsTest::MakeLoaderService<GDPRService>();
    }
    // Back is the Escape key. The press and the release each get their own step, so that a frame
    // sees the key go down and another sees it go up.
    void PressBack() {
        Engine::Input::Simulated().KeyDown(Engine::KeyCode::Escape);
        Step();
        Engine::Input::Simulated().KeyUp(Engine::KeyCode::Escape);
        Step();
    }
    /// The consent events among those sent (the popup service reports its own as well).
    std::vector<std::string> GdprKeys() const {
        std::vector<std::string> keys;
        // With position 0, rfind can match only at the start of the text, which makes it a prefix
        // test: "tk_gdpr_show" is kept, a key with the prefix further in is not.
        for (const std::string& k : analytics->Keys())
            if (k.rfind("tk_gdpr_", 0) == 0) keys.push_back(k);
        return keys;
    }
    Tavrick::UI::PopupsManager* manager = nullptr;
    AnalyticsTest::RecordingAnalytics* analytics = nullptr;
};

TEST_F(ConsentPopupsTest, ConsentPopupClosesOnlyByItsAcceptButton) {
    GDPRService* service = StartConsent(4, 3);
    Step();
    auto* popup = manager->GetCurrentPopup<GDPRPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GdprKeys(), std::vector<std::string>{"tk_gdpr_show"});

    // The two other ways to dismiss a popup, the back key and a click beside it, must leave this
    // one open and the service waiting.
    PressBack();
    popup->BackgroundClick();
    StepFrames(5);
    EXPECT_EQ(manager->GetCurrentPopup<GDPRPopup>(), popup);
    EXPECT_FALSE(service->IsLoaded());

    // The handler copies the state at the moment of the event. Checking after the click would show
    // the final state and hide the order.
    std::vector<std::string> order;
    auto sub = GDPRService::GDPRAcceptedEvent().Subscribe([&] {
        order = GdprKeys();
        order.push_back(std::string("accepted, popup closing: ") + (popup->IsShowing() ? "0" : "1"));
    });
    popup->_acceptButon->onClick.Invoke();
    // The accept event was already sent when the listeners heard of it, and the popup was still
    // showing, so IsShowing() gave true and the text ends in 0.
    EXPECT_EQ(order, (std::vector<std::string>{"tk_gdpr_show", "tk_gdpr_accept", "accepted, popup closing: 0"}));
    EXPECT_TRUE(service->IsLoaded());
    EXPECT_EQ(PlayerPrefs::GetInt(GDPRService::VERSION_TOS), 4);
    StepFrames(5);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 0);
}

TEST_F(ConsentPopupsTest, EighteenToggleFollowsTheConfiguration) {
    struct Case {
        int active, checked;
        bool shown, on;
    };
    // An active value of 1 shows the toggle, while 0 and 2 hide it. A checked value of 1 switches
    // it on, while 0 and 2 leave it off. The first case shows that the two are independent: the
    // toggle is hidden and still on.
    const Case cases[] = {{0, 1, false, true}, {1, 1, true, true}, {1, 0, true, false}, {2, 2, false, false}};
    for (const Case& c : cases) {
        auto* popup = manager->ShowPopup<GDPRPopup>(POPUP::GDPR, PopupShow::STACK);
        ASSERT_NE(popup, nullptr);
        int accepted = 0;
        popup->Init([&] { ++accepted; }, c.active, c.checked);
        EXPECT_EQ(popup->_eigteenToggle->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(popup->_eigteenToggle->isOn(), c.on);
        popup->_acceptButon->onClick.Invoke();  // accepting does not depend on the toggle
        EXPECT_EQ(accepted, 1);
        // Lets the accepted popup close before the next case asks for a new one.
        StepFrames(3);
    }
}

TEST_F(ConsentPopupsTest, ConsentPopupShowsItsTextsAndOpensItsLinksByTheLinkRules) {
    // Built by hand and not through StartConsent, because this test also needs the two links.
    auto config = std::make_unique<GDPRServiceConfig>();
    config->versionTos = 2;
    config->termsUrl = "https://tavrick.games/terms";
    config->privacyUrl = "javascript:alert(1)";
    Engine::Resources::Register("ServiceConfigs/GDPRService", std::move(config));
    AnalyticsTest::MakeLoaderService<GDPRService>();
    Step();
    auto* popup = manager->GetCurrentPopup<GDPRPopup>();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> terms;
    // The argument takes in inactive children too. The comparison below is by position, so moving
    // a text in the popup's hierarchy changes the result.
    for (auto* text : popup->gameObject()->GetComponentsInChildren<Tavrick::UI::LocalizedText>(true))
        terms.push_back(text->Term());
    EXPECT_EQ(terms, (std::vector<std::string>{kConsentTitleKey, kConsentDescriptionKey, kConsentAcceptKey,
                                               kConsentTermsKey, kConsentPrivacyKey}));

    ASSERT_TRUE(popup->_termsButton && popup->_privacyButton);
    popup->_termsButton->GetComponent<Engine::Button>()->onClick.Invoke();
    popup->_privacyButton->GetComponent<Engine::Button>()->onClick.Invoke();
    // Both buttons were clicked and one address was opened: the javascript one is refused with a
    // warning.
    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{"https://tavrick.games/terms"});
    EXPECT_TRUE(logs.HasSubstring(Engine::LogType::Warning,
                                  "OpenLinkButton: refused to open \"javascript:alert(1)\""));
    EXPECT_EQ(manager->GetCurrentPopup<GDPRPopup>(), popup) << "a link leaves the popup open";

    // A link the configuration leaves empty is not offered.
    popup->SetLinks("https://tavrick.games/terms", "");
    EXPECT_FALSE(popup->_privacyButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->_termsButton->gameObject()->activeSelf());
}

TEST_F(ConsentPopupsTest, ForgetMeConfirmationChecksTheNetworkThenLocksAndWaits) {
    auto* network = AnalyticsTest::MakeLoaderService<Tavrick::NetworkManager>();
    // Bound under the interface as well, which is the type the popup's network check can ask for
    // without knowing the class.
    Tavrick::ServiceLocator::Bind<Tavrick::INetworkManager>(network);
    int runs = 0;
    bool release = false;
    // Holds a function that starts the wipe, not a running wipe, so nothing is counted until the
    // popup calls it. It captures the locals by reference, and they live until the test ends.
    GDPRForgetMePopupData data{[&] { return Wipe(&runs, &release); }};
    auto* popup = manager->ShowPopup<GDPRForgetMePopup>(POPUP::GDPRForget, PopupShow::STACK, PopupData{std::any(data)});
    ASSERT_NE(popup, nullptr);

    // Offline, the accept must start nothing and leave the button usable, so the player can try
    // again on the same popup.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    popup->acceptButton->onClick.Invoke();
    Step();
    EXPECT_EQ(runs, 0);  // nothing erased
    EXPECT_TRUE(popup->acceptButton->interactable());
    EXPECT_FALSE(popup->loaderImageGO->activeSelf());

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    popup->acceptButton->onClick.Invoke();
    StepFrames(3);
    // The wipe is held open by release, which is still false, so the locked state can be examined
    // for as long as needed.
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(popup->acceptButton->interactable());
    EXPECT_FALSE(popup->closeButton->interactable());
    EXPECT_TRUE(popup->loaderImageGO->activeSelf());
    PressBack();
    EXPECT_EQ(manager->GetCurrentPopup(), popup);  // locked while the wipe runs
    // Ends the wipe's loop at its next frame; the popup then closes by itself, without another
    // click.
    release = true;
    StepFrames(5);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 0);
}

TEST_F(ConsentPopupsTest, ForgetMeButtonOpensTheConfirmation) {
    Engine::GameObject* go = Engine::GameObject::Create("ForgetMe");
    go->AddComponent<Engine::Button>();
    go->AddComponent<GDPRForgetMeButton>();
    Step();
    go->GetComponent<Engine::Button>()->onClick.Invoke();
    // The popup is given a few frames to open after the click.
    StepFrames(5);
    EXPECT_EQ(GdprKeys(), std::vector<std::string>{"tk_gdpr_forget_click"});
    EXPECT_NE(manager->GetCurrentPopup<GDPRForgetMePopup>(), nullptr);
}

}  // namespace
