/*
 * Exercises the rating prompt, the share button and partner play-time reporting, driving the
 * platform services through scripted answers and reading back preferences, analytics keys,
 * recorded shares and log lines. The tests build their objects in code and step frames so that
 * start-up and delayed work can run before results are read. LAST_VERSION in PlayerPrefs ties the
 * rating code together: the buttons write the running version there, and the promo compares
 * against it to decide whether it may show. Play-time reporting depends on order, since nothing is
 * sent until an accepted deep-link value has arrived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/outlets/AppsFlyerAnalyticServicePlatform.h"
#include "analytics/trackers/AnalyticsTimerTracker.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/partners/MistplayTimeTrackingAppsFlyer.h"
#include "monetisation/rateus/RateUs.h"
#include "monetisation/social/ShareButton.h"
#include "platform/AppsFlyer.h"
#include "platform/EngineAnalytics.h"
#include "platform/NativeShare.h"
#include "platform/ReviewFlow.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/framework/ServiceFixture.h"
#include "ui/widgets/UniversalText.h"

using Engine::LogType;
using Mistplay::MistplayTimeTrackingAppsFlyer;
using Platform::ReviewFlow;
using namespace Tavrick::Rateus;

namespace {

class RateUsTest : public ServiceFixture {
protected:
    // The version is pinned because the tests compare stored preferences with the literal "1.4.0".
    // The Mistplay tracker is static, so without its reset a deep link accepted in one test would
    // leave tracking on for the next.
    void SetUp() override {
        ServiceFixture::SetUp();
        Engine::Application::SetVersion("1.4.0");
        analytics = AnalyticsTest::RecordingAnalytics::Bind();
        MistplayTimeTrackingAppsFlyer::ResetForTests();
    }
    AnalyticsTest::RecordingAnalytics* analytics = nullptr;
};

// The promo is refused only when the stored version equals the running one: with 1.4.0 running,
// "1.4.0" blocks it, while "1.3.9", an empty text and no preference at all let it show.
TEST_F(RateUsTest, PromotionOncePerVersion) {
    struct Case {
        const char* stored;  // null: no preference
        bool eligible;
    } cases[] = {{nullptr, true}, {"1.4.0", false}, {"1.3.9", true}, {"", true}};
    // One promo object serves every row, so the answer has to be read from the preference at each
    // call; a result cached from the first row would fail the second.
    RateUsPromo promo;
    for (const Case& c : cases) {
        // Deleting first keeps the null row apart from a stored empty text, and stops one row's
        // value leaking into the next.
        Engine::PlayerPrefs::DeleteKey(LAST_VERSION);
        if (c.stored) Engine::PlayerPrefs::SetString(LAST_VERSION, c.stored);
        EXPECT_EQ(promo.CanBeShowed(), c.eligible) << (c.stored ? c.stored : "none");
    }
    // An older version makes the promo eligible again, so the refusal checked at the end can only
    // come from the click on the "later" button.
    Engine::PlayerPrefs::SetString(LAST_VERSION, "1.3.9");
    RateUsSaveVersionButton later;
    later.OnButtonClick();
    EXPECT_FALSE(promo.CanBeShowed());
}

TEST_F(RateUsTest, ButtonMarksTheVersionAndRunsTheReviewFlow) {
    struct Case {
        // Errors for the two stages of the flow. A failed request stops before the launch, and a
        // launch that fails is not counted in launches either, so both error rows expect 0.
        ReviewFlow::ErrorCode request, launch;
        int launches;
        const char* error;
    } cases[] = {
        {ReviewFlow::ErrorCode::NoError, ReviewFlow::ErrorCode::NoError, 1, nullptr},
        {ReviewFlow::ErrorCode::StoreNotFound, ReviewFlow::ErrorCode::NoError, 0,
         "RateUsButton on RateButton error with request review info.\nStoreNotFound"},
        {ReviewFlow::ErrorCode::NoError, ReviewFlow::ErrorCode::LaunchFailed, 0,
         "RateUsButton on RateButton error with launch review flow.\nLaunchFailed"},
    };
    for (const Case& c : cases) {
        // Clearing the state restarts the request and launch records, which lets each row expect
        // exact counts instead of running totals.
        ReviewFlow::state() = {};
        ReviewFlow::ScriptRequestError(c.request);
        ReviewFlow::ScriptLaunchError(c.launch);
        Engine::PlayerPrefs::DeleteKey(LAST_VERSION);
        analytics->events.clear();
        logs.Clear();
        auto* button = Engine::GameObject::Create("RateButton")->AddComponent<RateUsButton>();
        int clicked = 0;
        auto sub = button->ClickedEvent.Subscribe([&] { ++clicked; });
        Step();
        button->OnButtonClick();
        // Written on the click, before the flow's outcome is known.
        EXPECT_EQ(Engine::PlayerPrefs::GetString(LAST_VERSION), "1.4.0");
        EXPECT_EQ(analytics->Keys(), (std::vector<std::string>{"tk_rateus_completed"}));
        EXPECT_EQ(clicked, 1);
        // The checks above hold as soon as the click returns; the review flow answers over later
        // frames, so its results are read only after these steps.
        StepFrames(3);
        // The request is made once in every row, even where it is scripted to fail.
        EXPECT_EQ(ReviewFlow::state().requests, 1);
        EXPECT_EQ(static_cast<int>(ReviewFlow::state().launches.size()), c.launches);
        if (c.error) {
            EXPECT_TRUE(logs.Has(LogType::Error, c.error)) << logs.Dump();
        }
        Engine::DestroyImmediate(button->gameObject());
    }
}

// Shows the two outcomes of a star choice: 3 stars open page 3 and 4 stars open page 2. The text
// is taken at index stars - 1, so 3 gives "ok" and 4 gives "good".
TEST_F(RateUsTest, StarsChooseThePage) {
    Engine::GameObject* root = Engine::GameObject::Create("RateUsPopup");
    auto* popup = root->AddComponent<RateUsPopup>();
    // Four pages are needed because the highest page index reached below is 3.
    for (int i = 0; i < 4; ++i) popup->Steps.push_back(Engine::GameObject::Create("Step", root->transform()));
    for (int i = 0; i < 5; ++i)
        popup->Stars.push_back(Engine::GameObject::Create("Star", root->transform())->AddComponent<Engine::Image>());
    Engine::GameObject* review = Engine::GameObject::Create("Review", root->transform());
    review->AddComponent<Engine::Text>();
    popup->ReviewText = review->AddComponent<Tavrick::UI::UniversalText>();
    popup->ReviewTexts = {"bad", "meh", "ok", "good", "great"};
    Step();
    EXPECT_EQ(analytics->Keys(), (std::vector<std::string>{"tk_rateus_show"}));
    EXPECT_EQ(popup->Step(), 0) << "no button: the stars page";

    for (auto [stars, page, text] : {std::tuple{3, 3, "ok"}, std::tuple{4, 2, "good"}}) {
        popup->StarChoised(stars);
        EXPECT_EQ(popup->Step(), page) << stars;
        // Exactly one page may be active, so the previous page must be switched off as the new one
        // comes on.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(popup->Steps[i]->activeSelf(), i == page);
        // These two lines check the border between chosen and unchosen stars: for 3 stars, index 2
        // is coloured and index 3 is not. A row with 5 stars would read past the end of the five
        // images.
        EXPECT_EQ(popup->Stars[stars - 1]->color(), popup->ChoisedStarColor);
        EXPECT_EQ(popup->Stars[stars]->color(), popup->NotChoisedStarColor);
        EXPECT_EQ(popup->ReviewText->text(), text);
    }
}

TEST_F(RateUsTest, PopupWithAButtonHandsOverToTheStoreFlowAndCloses) {
    Engine::GameObject* root = Engine::GameObject::Create("RateUsPopup");
    // A Ref can be tested after its object is destroyed, which the closing check relies on; a raw
    // pointer would dangle there.
    Engine::Ref<RateUsPopup> popup = root->AddComponent<RateUsPopup>();
    // The button is assigned before the first frame so that the popup takes the store path;
    // without one it stays on the stars page, as the previous test shows.
    popup->_rateUsButton = Engine::GameObject::Create("RateButton", root->transform())->AddComponent<RateUsButton>();
    Step();
    // Alive through its first frame, so the popup service sees it come up.
    ASSERT_TRUE(popup);
    EXPECT_EQ(analytics->Keys(), (std::vector<std::string>{"tk_rateus_show"}));
    StepFrames(2);
    EXPECT_FALSE(popup) << "closed and gone";
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "Failed to destroy the popup"));
    // The order counts: the show event comes in the first frame, the completed event only once the
    // popup has handed over to the button.
    EXPECT_EQ(analytics->Keys(), (std::vector<std::string>{"tk_rateus_show", "tk_rateus_completed"}));
}

TEST_F(RateUsTest, ShareButtonSharesItsTextAndReports) {
    auto* button = Engine::GameObject::Create("Share")->AddComponent<Tavrick::Social::ShareButton>();
    button->ShareLink = "Play with me: https://example.org/game";
    Step();
    button->OnButtonClick();
    // An assertion rather than an expectation, because the next line indexes the list.
    ASSERT_EQ(Platform::NativeShare::Shares().size(), 1u);
    EXPECT_EQ(Platform::NativeShare::Shares()[0].text, "Play with me: https://example.org/game");
    EXPECT_EQ(analytics->Keys(), (std::vector<std::string>{"tk_share_checkout"}));
}

TEST_F(RateUsTest, PartnerPlayTimeFromTheDeepLinkValue) {
    // Connecting before the first Invoke makes the empty event list below mean that tracking is
    // off, not that nobody is listening.
    MistplayTimeTrackingAppsFlyer::Connect();
    // The session id does not fit in 32 bits, so a narrowing anywhere on the way to the event
    // would change the expected text.
    Platform::EngineAnalytics::ScriptSessionID(987654321012LL);
    Tavrick::Analytics::AnalyticsTimerTracker::PartnerPlayTimeDue().Invoke();
    EXPECT_TRUE(Platform::AppsFlyer::state().events.empty()) << "off until the deep link arrives";

    // Matching is sensitive to case: lowercase "mistplay" is refused, while "Mistplay_INSTALL"
    // further down switches tracking on.
    for (const char* value : {"", "organic", "mistplay"}) {
        MistplayTimeTrackingAppsFlyer::OnDeepLinkValueReceived(value);
        EXPECT_FALSE(MistplayTimeTrackingAppsFlyer::ShouldTrack()) << value;
    }
    // The attribution outlet hands the conversion data's deep-link value on.
    auto* outlet = Engine::GameObject::Create("AppsFlyer")->AddComponent<Tavrick::Analytics::AppsFlyerAnalyticServicePlatform>();
    outlet->onConversionDataSuccess(R"({"af_status":"Non-organic","deep_link_value":"Mistplay_INSTALL"})");
    EXPECT_TRUE(MistplayTimeTrackingAppsFlyer::ShouldTrack());
    EXPECT_TRUE(logs.Has(LogType::Log, "MistplayTimeTrackingAppsFlyer: OnDeepLinkValueReceived = Mistplay_INSTALL"));

    Tavrick::Analytics::AnalyticsTimerTracker::PartnerPlayTimeDue().Invoke();
    Tavrick::Analytics::AnalyticsTimerTracker::PartnerPlayTimeDue().Invoke();
    // The ID counts sent events from 0. The Invoke made while tracking was off used up no number,
    // so the two later ones carry "0" and "1".
    const auto& events = Platform::AppsFlyer::state().events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, "Playtime");
    EXPECT_EQ(events[0].second, (Platform::AppsFlyerValues{{"ID", "0"}, {"Session", "987654321012"}}));
    EXPECT_EQ(events[1].second.at("ID"), "1");
}

}  // namespace
