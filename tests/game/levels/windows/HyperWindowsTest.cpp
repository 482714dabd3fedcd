// The framework's result windows: opened by the service over the UI framework's popups, their
// texts through the configured formats, the level-complete window's grants with and without the
// tripled reward, the failed window's interstitial on close, and the level analytics.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/services/MonoHelper.h"
#include "game/levels/windows/HyperCompleteWindow.h"
#include "game/levels/windows/HyperFailWindow.h"
#include "game/levels/windows/HyperInGameWindow.h"
#include "game/levels/windows/HyperTapWindow.h"
#include "game/levels/windows/HyperWindowService.h"
#include "game/levels/windows/HyperWindowTemplates.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/economy/items/ItemsFakes.h"
#include "tests/economy/skins/SkinsFixture.h"
#include "tests/framework/ServiceFixture.h"
#include "tests/framework/ads/FakeAdsManager.h"
#include "ui/UiRegistration.h"
#include "ui/popups/PopupsManager.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

namespace {

using Engine::LogType;
using Tavrick::CURRENCY;
using Tavrick::HyperCompleteWindow;
using Tavrick::HyperFailWindow;
using Tavrick::HyperInGameWindow;
using Tavrick::HyperTapWindow;
using Tavrick::HyperWindowService;
using Tavrick::PLACE;
using Tavrick::POPUP;
using Tavrick::REASON;
using Addition = ItemsTest::FakeWallet::Addition;

/// Keeps each level event as "key amount {parameters}".
class EventLines : public AnalyticsTest::RecordingAnalytics {
public:
    // Kept in sending order, so comparing the whole vector checks the order and the number of
    // events as well as their content.
    std::vector<std::string> lines;
    void CustomEvent(const std::string& key, int amount, const P& parameters) override {
        // rfind with position 0 can match only at the start, so this is a prefix test:
        // "tk_level_failed" passes, and a key with the prefix further in is dropped.
        if (key.rfind("tk_level_", 0) != 0) return;  // the popups' own events
        lines.push_back(key + " " + std::to_string(amount) + " " + (parameters.is_null() ? "" : parameters.dump()));
    }
};

// Each key is the name of a text object and each value the format its text goes through. "NEXT"
// through "{0} >" gives "NEXT >", while "TRY AGAIN" has no placeholder and so shows the same
// whatever is passed. Texts without an entry fall back to "{0}".
constexpr const char* kConfig = R"({
  "FormatsData": [
    {"Key": "HeaderText", "Value": "LEVEL {0}"},
    {"Key": "CoinsText", "Value": "+{0}"},
    {"Key": "X3Text", "Value": "{0} COINS"},
    {"Key": "NextText", "Value": "{0} >"},
    {"Key": "ButtonText", "Value": "TRY AGAIN"},
    {"Key": "MoneyText", "Value": "$ {0}"},
    {"Key": "LevelText", "Value": "Level {0}"}
  ]
})";

// Runs the real window service and popups manager over a fake ads manager, a fake wallet and
// recorded analytics. Tests open a window through the service, wait for its popup, press its
// buttons and then read what the fakes collected.
class HyperWindowsTest : public ConfigAssetsFixture {
protected:
    void SetUp() override {
        ConfigAssetsFixture::SetUp();
        Tavrick::UI::RegisterUi();
        Tavrick::RegisterHyperWindows();
        // The version is part of the expected log lines: design events write it as 1_4_2,
        // progression events as 1.4.2.
        Engine::Application::SetVersion("1.4.2");
        Tavrick::MonoHelper::Initialize();
        Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
        Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
        analytics = Engine::GameObject::Create("Analytics")->AddComponent<EventLines>();
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(analytics);
        Engine::GameObject::Create("PopupsManager")->AddComponent<Tavrick::UI::PopupsManager>();
        Tavrick::Wrappers::AdsWrapperManager::Instance().Initialize(PLACE::Banner, false);
        // The formats are written before the service is created, because it reads them while it
        // loads.
        WriteConfigAsset("HyperWindowService", kConfig);
        service = Engine::GameObject::Create("HyperWindowService")->AddComponent<HyperWindowService>();
        StepFrames(3);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use service
        // without checking it.
        ASSERT_TRUE(service->IsLoaded());
        ASSERT_EQ(Tavrick::ServiceLocator::Get<HyperWindowService>(), service);
    }
    void TearDown() override {
        // The objects of the test go first and the shared ads wrapper is reset last, which leaves
        // no state for the next test.
        ConfigAssetsFixture::TearDown();
        Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
    }

    /// The window once its popup has loaded and shown (null when it never does).
    template <class TWindow>
    TWindow* WaitFor(POPUP id) {
        // The result of the wait is dropped on purpose: the second lookup returns null after a
        // timeout, and the callers assert on that.
        StepUntil([&] { return Window<TWindow>(id) != nullptr; }, 30);
        return Window<TWindow>(id);
    }
    template <class TWindow>
    TWindow* Window(POPUP id) {
        // The first entry with the id decides. The cast gives null both while the entry has no
        // window yet and when the window is of another type, so WaitFor keeps waiting in either
        // case.
        for (const auto& model : service->WinInstances())
            if (model.WinId == id) return dynamic_cast<TWindow*>(model.WinPrefab.Get());
        return nullptr;
    }
    static std::string Text(const Engine::Ref<Tavrick::UI::UniversalText>& text) {
        return text ? text->text() : "<none>";
    }
    static bool Shown(const Engine::Ref<Tavrick::UI::CustomButton::CustomButton>& button) {
        // Asks for activity in the hierarchy, so a button that is active itself but sits under a
        // hidden panel counts as not shown.
        return button && button->gameObject()->activeInHierarchy();
    }
    static void Press(const Engine::Ref<Tavrick::UI::CustomButton::CustomButton>& button) {
        // A failed assertion leaves only this helper, not the test that called it; it guards the
        // dereference on the next line.
        ASSERT_TRUE(button);
        Engine::EventSystem::Click(button->_button.Get());
    }
    // Keeps the wallet's order, so an expected list also fixes which grant came first. Every field
    // of an addition is compared: currency, amount, reason, item and placement.
    std::vector<Addition> Grants(CURRENCY currency) const {
        std::vector<Addition> out;
        for (const Addition& a : wallet.additions)
            if (a.currency == currency) out.push_back(a);
        return out;
    }
    bool Open(POPUP id) {
        auto* popups = Tavrick::ServiceLocator::Get<Tavrick::IPopupsManager>();
        // Also false when no popups manager is bound, so a positive expectation is needed at least
        // once for the negative ones to mean something.
        return popups && popups->IsPopupShowing(id);
    }

    // The locator holds the addresses of these two fakes. As fixture members they are destroyed
    // only after TearDown, so they outlive the services that use them.
    AdsFakes::FakeAdsManager ads;
    ItemsTest::FakeWallet wallet;
    // Both pointers refer to components owned by their game objects; the fixture must not delete
    // them.
    EventLines* analytics = nullptr;
    HyperWindowService* service = nullptr;
};

// --- the level-complete window ------------------------------------------------------------------

TEST_F(HyperWindowsTest, CompleteWithoutTheTripleOffersNextAndGrantsTheCoinsOnce) {
    // The balance differs from the level passed below on purpose: the header shows the argument
    // "7", while the events carry the wallet's 6.
    wallet.balances[CURRENCY::Level] = 6;
    int next = 0;
    // There is no callback for the triple and no rewarded advertisement was made ready, so the
    // window has to offer its plain next button at once.
    service->ShowCompleteWin("7", 40, 20, "x3", 120, [&] { ++next; }, nullptr, 12.5f);
    auto* window = WaitFor<HyperCompleteWindow>(POPUP::HyperWindowComplete);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Open(POPUP::HyperWindowComplete));
    EXPECT_EQ(Text(window->HeaderText), "LEVEL 7");
    EXPECT_EQ(Text(window->CoinsText), "+40");
    EXPECT_EQ(Text(window->CoinsBaseText), "20");  // no format of its own: "{0}"
    EXPECT_EQ(Text(window->NextText), "NEXT >");
    EXPECT_FALSE(Shown(window->X3Button));
    EXPECT_TRUE(Shown(window->NextButton));
    EXPECT_FALSE(Shown(window->NoThanksButton));
    EXPECT_TRUE(window->BigCoinPanel->activeSelf());
    EXPECT_FALSE(window->PromoPanel->activeSelf());
    // Showing raised the level counter once and sent the completed level with the balance before it.
    EXPECT_EQ(Grants(CURRENCY::Level),
              (std::vector<Addition>{{CURRENCY::Level, 1, REASON::LevelComplete, "LevelCompleted", PLACE::Progress}}));
    // The event keeps the full play time of 12.5, while the progression event further down carries
    // it without the fraction, as 12.
    EXPECT_EQ(analytics->lines, (std::vector<std::string>{R"(tk_level_completed 6 {"level":"6","playTime":"12.5"})"}));
    EXPECT_TRUE(logs.Has(LogType::Log, "GA Send design event:1_4_2:tk_level_completed:tk_level_6 value:0"));
    EXPECT_TRUE(logs.Has(LogType::Log, "GA Send Complete progression event:tk_level_6-1.4.2- value:12"));

    // No advertisement ready: the next button goes on at once, the placement is the failed request's.
    Press(window->NextButton);
    // The second press comes before any frame is stepped, while the window may still be open. It
    // must neither run the callback nor grant the coins again.
    Press(window->NextButton);
    StepFrames(3);
    EXPECT_EQ(next, 1);
    // The grant is the first amount passed, 40. The 20 is only shown, in CoinsBaseText, and the
    // 120 belongs to the triple that was not offered.
    EXPECT_EQ(Grants(CURRENCY::Coins),
              (std::vector<Addition>{{CURRENCY::Coins, 40, REASON::LevelComplete, "LevelCompleted", PLACE::LevelEndInter}}));
    EXPECT_FALSE(Open(POPUP::HyperWindowComplete));
    // A closed window must also leave the service's list, or Window would go on finding it.
    EXPECT_TRUE(service->WinInstances().empty());
}

TEST_F(HyperWindowsTest, CompleteWithTheTripleGrantsTheRewardThenTheCoinsWithoutAnotherAdvertisement) {
    ads.rewardedReady = true;
    int next = 0, x = 0, noThanks = 0;
    // The amounts are 40 for the level, 20 for the base text and 120 for the triple, followed by a
    // play time of 5 and a progress of 0.25.
    service->ShowCompleteWin("3", 40, 20, "x3", 120, [&] { ++next; }, [&] { ++x; }, 5, 0.25f,
                             [&] { ++noThanks; });
    auto* window = WaitFor<HyperCompleteWindow>(POPUP::HyperWindowComplete);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->X3Button));
    EXPECT_FALSE(Shown(window->NextButton));
    EXPECT_EQ(Text(window->X3Text), "x3 COINS");
    EXPECT_TRUE(window->PromoPanel->activeSelf());
    EXPECT_TRUE(window->SmallCoinPanel->activeSelf());
    EXPECT_FALSE(window->BigCoinPanel->activeSelf());
    // The bar takes the progress as a fraction between 0 and 1, so 0.25 fills a quarter of it.
    EXPECT_FLOAT_EQ(window->Progress->fillAmount(), 0.25f);
    // The no-thanks button waits for its delay of game time.
    EXPECT_TRUE(window->IsNoThanksTimerRunning());
    // The extra 0.1 carries the clock past the delay, so the check does not hang on the frame in
    // which the timer ends.
    StepSeconds(window->ShowNoThanksDelay + 0.1);
    EXPECT_TRUE(Shown(window->NoThanksButton));

    Press(window->X3Button);
    Press(window->X3Button);  // one advertisement at a time
    EXPECT_EQ(ads.rewardedShows, 1);
    ads.CompleteReward();
    StepFrames(3);
    EXPECT_EQ(x, 1);
    EXPECT_TRUE(window->IsRewardedShowed);
    EXPECT_TRUE(window->RewardGettedEffect->activeSelf());
    // With the reward taken, the window goes over to the next button alone, so neither the triple
    // nor the refusal can be chosen afterwards.
    EXPECT_FALSE(Shown(window->X3Button));
    EXPECT_FALSE(Shown(window->NoThanksButton));
    EXPECT_TRUE(Shown(window->NextButton));

    Press(window->NextButton);
    StepFrames(3);
    // The player has already watched an advertisement for this level, so the next button must
    // start neither kind again.
    EXPECT_EQ(ads.rewardedShows, 1);
    EXPECT_EQ(ads.interstitialShows, 0);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(noThanks, 0);
    // The 120 is granted as passed and does not replace the level's own 40: the player ends with
    // 160, in two additions. The second carries the Loading placement, as no advertisement was
    // requested for it, unlike LevelEndInter in the test before.
    EXPECT_EQ(Grants(CURRENCY::Coins),
              (std::vector<Addition>{
                  {CURRENCY::Coins, 120, REASON::ProgressRewards, "LevelCompletedRewarded", PLACE::RewardLevelEnd},
                  {CURRENCY::Coins, 40, REASON::LevelComplete, "LevelCompleted", PLACE::Loading}}));
    // The level counter went up once, when the window was shown; the reward and the next button
    // leave it alone.
    EXPECT_EQ(Grants(CURRENCY::Level).size(), 1u);
}

TEST_F(HyperWindowsTest, CancelledTripleGrantsNothingAndNoThanksPaysTheLevelAfterTheInterstitial) {
    ads.rewardedReady = true;
    int x = 0, noThanks = 0, next = 0;
    service->ShowCompleteWin("3", 40, 20, "x3", 120, [&] { ++next; }, [&] { ++x; }, 5, -1, [&] { ++noThanks; });
    auto* window = WaitFor<HyperCompleteWindow>(POPUP::HyperWindowComplete);
    ASSERT_NE(window, nullptr);
    Press(window->X3Button);
    ads.CancelReward();
    StepFrames(3);
    // The callback runs for a cancelled advertisement too. IsRewardedShowed and the empty list of
    // coin grants are what tell this case from a completed one.
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(window->IsRewardedShowed);
    EXPECT_TRUE(Grants(CURRENCY::Coins).empty());
    // An answer to the triple, even a cancelled one, leaves the no-thanks delay no longer running.
    EXPECT_FALSE(window->IsNoThanksTimerRunning());

    // Shown again (a second level), the no-thanks button pays the level once after the interstitial.
    ads.rewardedReady = false;
    ads.interstitialReady = true;
    service->ShowCompleteWin("4", 50, 20, "x3", 150, [&] { ++next; }, [&] { ++x; }, 5, -1, [&] { ++noThanks; });
    // The same pointer means that the second call refilled the open window, so whatever the first
    // show left in it, such as the answered triple, must be reset.
    EXPECT_EQ(Window<HyperCompleteWindow>(POPUP::HyperWindowComplete), window);  // the open window again
    // Formatting the shown caption once more would turn "NEXT >" into "NEXT > >".
    EXPECT_EQ(Text(window->NextText), "NEXT >");  // the caption as authored, not formatted twice
    // Called directly, since no game time has passed and the button itself would still be waiting
    // for its delay. The second call must not start another interstitial.
    window->OnNoThanksButtonClick();
    window->OnNoThanksButtonClick();
    EXPECT_EQ(ads.interstitialShows, 1);
    ads.CloseInterstitial();
    StepFrames(3);
    EXPECT_EQ(noThanks, 1);
    EXPECT_EQ(next, 0);
    // Only the second level's 50 is paid. The first level's 40 was never granted, because its
    // window was filled anew before the player left it by next or no-thanks.
    EXPECT_EQ(Grants(CURRENCY::Coins),
              (std::vector<Addition>{{CURRENCY::Coins, 50, REASON::LevelComplete, "LevelCompleted", PLACE::LevelEndInter}}));
    // One step of the level counter for each of the two shows, although they shared a window.
    EXPECT_EQ(Grants(CURRENCY::Level).size(), 2u);
    EXPECT_FALSE(Open(POPUP::HyperWindowComplete));
}

// --- the failed, tap and in-game windows ----------------------------------------------------------

TEST_F(HyperWindowsTest, FailWindowSendsItsAnalyticsAndRestartsAfterTheInterstitialOnClose) {
    // As in the complete window, the header shows the argument, 5, and the events carry the
    // balance, 4.
    wallet.balances[CURRENCY::Level] = 4;
    ads.interstitialReady = true;
    int restarts = 0;
    service->ShowFailWin("5", 30.25f, [&] { ++restarts; }, true);
    auto* window = WaitFor<HyperFailWindow>(POPUP::HyperWindowFail);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(window->ButtonText), "TRY AGAIN");
    EXPECT_EQ(Text(window->HeaderText), "LEVEL 5");

    window->ClickBaseButton();
    window->ClickBaseButton();  // one answer per show
    EXPECT_EQ(ads.interstitialShows, 1);
    EXPECT_EQ(restarts, 0);
    StepFrames(2);
    // Frames alone must not restart the level; only closing the interstitial does.
    EXPECT_EQ(restarts, 0);  // waits for the interstitial
    ads.CloseInterstitial();
    StepFrames(3);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(Open(POPUP::HyperWindowFail));
    // The failure is sent before the restart, and only the failure carries the play time. The
    // progression event below cuts 30.25 down to 30.
    EXPECT_EQ(analytics->lines, (std::vector<std::string>{R"(tk_level_failed 4 {"level":"4","playTime":"30.25"})",
                                                          R"(tk_level_restart 4 {"level":"4"})"}));
    EXPECT_TRUE(logs.Has(LogType::Log, "GA Send design event:1_4_2:tk_level_restart:tk_level_4 value:0"));
    EXPECT_TRUE(logs.Has(LogType::Log, "GA Send Fail progression event:tk_level_4-1.4.2- value:30"));
}

TEST_F(HyperWindowsTest, TapWindowShowsItsNumbersAndSendsTheStartedLevelOnTheTap) {
    wallet.balances[CURRENCY::Level] = 9;
    int taps = 0;
    service->ShowTapWin(10, 250, [&] { ++taps; });
    auto* window = WaitFor<HyperTapWindow>(POPUP::HyperWindowTap);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(window->LevelText), "Level 10");
    EXPECT_EQ(Text(window->MoneyText), "$ 250");
    // Showing the window sends nothing: the level counts as started only once the player taps.
    EXPECT_TRUE(analytics->lines.empty());

    // The template's main button.
    Engine::Transform* button = window->gameObject()->transform()->Find("BaseButton");
    ASSERT_NE(button, nullptr);
    // Pressed through the button found in the template, so the test also covers the wiring from
    // the button to the window.
    Press(button->gameObject()->GetComponent<Tavrick::UI::CustomButton::CustomButton>());
    EXPECT_EQ(taps, 1);
    // The started level is the wallet's 9, not the 10 shown in the text.
    EXPECT_EQ(analytics->lines, (std::vector<std::string>{R"(tk_level_started 9 {"level":"9"})"}));
    EXPECT_TRUE(logs.Has(LogType::Log, "GA Send design event:1_4_2:tk_level_started:tk_level_9 value:0"));
    EXPECT_TRUE(logs.Has(LogType::Log, "GA Send Start progression event:tk_level_9-1.4.2- value:0"));
    StepFrames(2);
    EXPECT_FALSE(Open(POPUP::HyperWindowTap));

    // In game: the money through its format ("{0}" without one), the window kept until hidden.
    service->ShowInGame("10", "260");
    auto* inGame = WaitFor<HyperInGameWindow>(POPUP::HyperWindowInGame);
    ASSERT_NE(inGame, nullptr);
    // kConfig has no entry for this text, so it reads "260" and not "$ 260" as the tap window's
    // money would.
    EXPECT_EQ(Text(inGame->MoneyTxt), "260");
    service->HideInGame();
    StepFrames(2);
    EXPECT_FALSE(Open(POPUP::HyperWindowInGame));
    EXPECT_TRUE(service->WinInstances().empty());
}

TEST_F(HyperWindowsTest, FormatsAreFoundByTheTextObjectsName) {
    Engine::GameObject* header = Engine::GameObject::Create("HeaderText");
    Engine::GameObject* other = Engine::GameObject::Create("Unlisted");
    EXPECT_EQ(service->GetFormatByGO(header), "LEVEL {0}");
    EXPECT_EQ(service->GetFormatByGO(other), "{0}");
    // A null object falls back to the plain format as well, so callers need not check for one.
    EXPECT_EQ(service->GetFormatByGO(nullptr), "{0}");
}

TEST_F(HyperWindowsTest, WindowsShownWithTheWrongRecordSayWhyAndShowNothing) {
    service->ShowInGame("1", "2");
    auto* inGame = WaitFor<HyperInGameWindow>(POPUP::HyperWindowInGame);
    ASSERT_NE(inGame, nullptr);
    // Drops the messages of the valid show above, so the errors found below can come only from the
    // two wrong ones.
    logs.Clear();
    // The first record is one of the framework's window records but of another window; the second
    // is no record at all. Each has its own message, so the log tells the two mistakes apart.
    inGame->Show(Tavrick::PopupData{std::make_shared<Tavrick::HyperFailData>()});
    EXPECT_TRUE(logs.Has(LogType::Error, "HyperInGameWindow: the window data is not of this window's kind"));
    inGame->Show(Tavrick::PopupData{std::string("not a record")});
    EXPECT_TRUE(logs.Has(LogType::Error, "HyperInGameWindow: shown without its window data"));
    service->HideAllWins();
    StepFrames(2);
    EXPECT_FALSE(Open(POPUP::HyperWindowInGame));
}

TEST_F(HyperWindowsTest, OpeningAWindowAppliesTheConfiguredThemesToGroupsZeroAndOne) {
    SkinsTest::SkinsSaves skinSaves;
    // Both groups stored, at their first themes: a group the save lacks takes no theme.
    skinSaves.documents["theme_manager"] =
        R"({"Groups":[{"GroupIndex":0,"ActiveSkinIndex":0},{"GroupIndex":1,"ActiveSkinIndex":0}]})";
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&skinSaves);
    Engine::Resources::Register("ServiceConfigs/SkinsManager", SkinsTest::TwoGroups());
    Engine::GameObject* skinsObject = Engine::GameObject::Create("SkinsManager");
    auto* skins = skinsObject->AddComponent<Tavrick::Skins::SkinsManager>();
    // The start-up is walked through by hand. Load comes last, after the service is bound and its
    // injected fields, the saves among them, are resolved.
    skins->MarkAsLoadedByLoader();
    skins->BindDeclaredService();
    skins->ResolveInjectedFields(true);
    skins->Load();
    StepFrames(2);
    // Fixes the starting themes, so that "dark" and "gold" at the end can only come from opening
    // the window.
    ASSERT_EQ(Tavrick::Skins::SkinsManager::GetActiveSkin(0)->name, "light");
    ASSERT_EQ(Tavrick::Skins::SkinsManager::GetActiveSkin(1)->name, "classic");

    // A service loaded with the themes in its configuration and the theme service bound.
    Engine::Resources::UnloadAll();
    WriteConfigAsset("HyperWindowService", R"({"CurrentSkin": "dark", "CurrentCoinView": "gold"})");
    // The first service has already loaded the formats configuration, so a new one is needed to
    // read the themes; the assertion below checks that the locator now answers with it.
    Engine::Destroy(service->gameObject());
    service = Engine::GameObject::Create("HyperWindowService2")->AddComponent<HyperWindowService>();
    StepFrames(2);
    ASSERT_EQ(Tavrick::ServiceLocator::Get<HyperWindowService>(), service);

    service->ShowTapWin(1, 0, nullptr);
    ASSERT_NE(WaitFor<HyperTapWindow>(POPUP::HyperWindowTap), nullptr);
    // CurrentSkin goes to group 0 and CurrentCoinView to group 1.
    EXPECT_EQ(Tavrick::Skins::SkinsManager::GetActiveSkin(0)->name, "dark");
    EXPECT_EQ(Tavrick::Skins::SkinsManager::GetActiveSkin(1)->name, "gold");
    // The theme service reads its configuration until it goes: it goes first.
    Engine::Destroy(skinsObject);
    // Gives the destruction a frame to take effect before the configuration is unregistered.
    Step();
    Engine::Resources::Unregister("ServiceConfigs/SkinsManager");
}

}  // namespace
