/*
 * Covers what happens when the bombs run out: the revive popup, its countdown, the advertisement
 * that refills the bombs and the button that declines it. SetUp() puts a fake ads service behind
 * the real ads wrapper, so a test decides whether an advertisement is ready and how it ends.
 * RunOutOfBombs() then brings the UI to the REVIVE state without any throw. Both ways back to
 * SHOOTING give five bombs, but a reward keeps extinguished fires out, while declining or waiting
 * lights them all again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ads/AdsWrapperManager.h"
#include "tests/framework/ServiceFakes.h"
#include "tests/framework/ads/FakeAdsManager.h"
#include "tests/game/sublevels/shooter/ShooterFixture.h"

namespace {

using namespace SublevelsTest;
using ::testing::_;
using Tavrick::PLACE;
using Tavrick::Wrappers::AdsCallbackResult;
using Tavrick::Wrappers::AdsShowState;
using Tavrick::Wrappers::AdsWrapperManager;

class ShooterReviveTest : public ShooterFixture {
protected:
    void SetUp() override {
        ShooterFixture::SetUp();
        // The wrapper is shared between tests, so it is reset before the fake is bound and
        // Initialize() runs.
        AdsWrapperManager::ResetForTests();
        Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
        AdsWrapperManager::Instance().Initialize(PLACE::Banner, false);
        StepFrames(2);
    }
    void TearDown() override {
        ShooterFixture::TearDown();
        AdsWrapperManager::ResetForTests();
    }

    // The fifth bomb is used and comes back: the revive popup opens.
    void RunOutOfBombs() {
        // Uses up the stock by calling the counter until it reports false; the loop needs no body.
        // The popup opens in CheckIfLevelFailed(), not in the counter itself.
        while (ui->DecrementBombsCounter()) {
        }
        ui->CheckIfLevelFailed();
        ASSERT_EQ(ui->CurrentUiState(), UIState::REVIVE);
        ASSERT_TRUE(ui->_popupRevive->activeSelf());
        ASSERT_FALSE(ui->_panelBombs->activeSelf());
    }
    std::vector<bool> Burning() const {
        std::vector<bool> out;
        for (ShootingExplosionTrigger* t : Triggers()) out.push_back(t->IsOnFire);
        return out;
    }
    int VisibleIcons() const {
        int n = 0;
        for (const auto& icon : ui->_filledBombsImages) n += icon->activeSelf() ? 1 : 0;
        return n;
    }

    // Bound by address in SetUp(); as a member it lives on through TearDown().
    AdsFakes::FakeAdsManager ads;
};

TEST_F(ShooterReviveTest, AdvertisementRefillsBombsAndKeepsTheFiresOut) {
    ::testing::StrictMock<ServiceFakes::MockAnalytics> analytics;
    Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(&analytics);
    // The UI was built in SetUp(), before the mock was bound, so its services are resolved again
    // to pick it up.
    Tavrick::ServiceLocator::ResolveServicesInComponent(ui);
    Play(1);  // three bins
    Triggers()[0]->DoExplosion();
    RunOutOfBombs();
    Tavrick::Analytics::AnalyticsParameters expected = Tavrick::Analytics::AnalyticsParameters::object();
    expected["ButtonType"] = "ShootingContinue";
    {
        ::testing::InSequence order;
        // The click must be reported before the advertisement, with the same parameters. As the
        // mock is strict, any other analytics call fails the test.
        EXPECT_CALL(analytics, CustomEvent("ButtonClick", 0, expected));
        EXPECT_CALL(analytics, CustomEvent("Ads", 0, expected));
    }
    ads.rewardedReady = true;
    ui->ListenerButtonRewarded();
    // The countdown stops at the click, not at the reward, so it cannot run out while the
    // advertisement plays.
    EXPECT_FALSE(ui->IsCountdownRunning());
    EXPECT_EQ(ads.lastPlace, PLACE::ShootingContinue);
    ads.CompleteReward();
    ASSERT_TRUE(StepUntil([&] { return ui->CurrentUiState() == UIState::SHOOTING; }));
    EXPECT_EQ(ui->bombsNumber, 5);
    EXPECT_EQ(VisibleIcons(), 5);
    // The bin put out before the popup stays out, in contrast to the decline path, which lights
    // all three.
    EXPECT_EQ(Burning(), (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(ui->_popupRevive->activeSelf());
    EXPECT_TRUE(ui->_panelBombs->activeSelf());
    EXPECT_TRUE(logs.Has(Engine::LogType::Log, "ChangeUIState REVIVE"));
    EXPECT_TRUE(logs.Has(Engine::LogType::Log, "ChangeUIState SHOOTING"));
}

TEST_F(ShooterReviveTest, DeclineOrCountdownEndLightsEveryFireAgainInTheSameCopy) {
    for (bool decline : {true, false}) {
        Play(1);
        // The copy's id shows that the yard is reset in place and not loaded anew.
        const int copyId = controller->currentSublevel->GetInstanceID();
        Triggers()[0]->DoExplosion();
        Triggers()[2]->DoExplosion();
        RunOutOfBombs();
        if (decline) {
            // Well inside the five-second countdown, so it is the button that ends the popup here.
            StepSeconds(0.5);
            ui->ListenerButtonNo();
        } else {
            ASSERT_TRUE(StepUntil([&] { return ui->CurrentUiState() == UIState::SHOOTING; }, 400));
            EXPECT_EQ(ui->_timerText->text(), "0");
        }
        EXPECT_EQ(ui->CurrentUiState(), UIState::SHOOTING) << decline;
        EXPECT_EQ(ui->bombsNumber, 5) << decline;
        EXPECT_EQ(Burning(), (std::vector<bool>{true, true, true})) << decline;
        EXPECT_EQ(controller->currentSublevel->GetInstanceID(), copyId) << decline;
        EXPECT_TRUE(ui->_tutorialText->activeSelf()) << decline;
        EXPECT_TRUE(logs.Has(Engine::LogType::Log, "[ShooterUIManager] ResetBombs()"));
    }
}

TEST_F(ShooterReviveTest, CountdownShowsWholeSecondsHalvesToEven) {
    Play();
    RunOutOfBombs();
    std::vector<std::string> texts;
    for (int i = 0; i < 20; ++i) {
        // Twenty steps of 0.25 s make up the five seconds. A quarter has an exact binary form, so
        // the halves are hit exactly: 4.5 shows "4" and 3.5 also shows "4", as a tie goes to the
        // even number.
        Step(0.25f);
        texts.push_back(ui->_timerText->text());
    }
    // 4.75 4.5 4.25 4 | 3.75 3.5 3.25 3 | 2.75 2.5 2.25 2 | 1.75 1.5 1.25 1 | 0.75 0.5 0.25 0
    const std::vector<std::string> expected = {"5", "4", "4", "4", "4", "4", "3", "3", "3", "2",
                                               "2", "2", "2", "2", "1", "1", "1", "0", "0", "0"};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(ui->CurrentUiState(), UIState::SHOOTING);
}

TEST_F(ShooterReviveTest, AnswersThatAreNoRewardForThisPlacementLeaveThePopupOpen) {
    Play();
    RunOutOfBombs();
    ads.rewardedReady = true;
    ui->ListenerButtonRewarded();
    ads.CancelReward();
    StepFrames(3);
    // A completed result, but for the banner: the placement has to match before the bombs are
    // refilled.
    ui->OnAdsCallback(AdsCallbackResult(AdsShowState::Complete, true, PLACE::Banner));
    // Longer than the whole countdown, which would have closed the popup had it started again
    // after the cancel.
    StepSeconds(6);  // the countdown stays stopped
    EXPECT_EQ(ui->CurrentUiState(), UIState::REVIVE);
    EXPECT_TRUE(ui->_popupRevive->activeSelf());
    EXPECT_TRUE(ui->_buttonNoThanks->activeSelf());
    ui->ListenerButtonNo();
    EXPECT_EQ(ui->CurrentUiState(), UIState::SHOOTING);
}

TEST_F(ShooterReviveTest, NothingReadyMeansTheClickDoesNothing) {
    Play();
    RunOutOfBombs();
    ui->ListenerButtonRewarded();
    // With no advertisement to show, the click must leave the countdown running, or the popup
    // would stay open until declined.
    EXPECT_TRUE(ui->IsCountdownRunning());
    EXPECT_EQ(ads.rewardedShows + ads.interstitialShows, 0);
}

TEST_F(ShooterReviveTest, DeclineButtonShowsTwoSecondsIntoTheAttempt) {
    Play();
    // Reads the button's own flag, so the popup need not be open. The two waits add up to 1.9 s
    // and 2.1 s, on either side of the two-second mark.
    EXPECT_FALSE(ui->_buttonNoThanks->activeSelf());
    StepSeconds(1.9);
    EXPECT_FALSE(ui->_buttonNoThanks->activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(ui->_buttonNoThanks->activeSelf());
}

TEST_F(ShooterReviveTest, FewerIconsThanBombsIsLoggedAndNeverIndexedPast) {
    // Leaves three icons for a stock of five, so the refill has to stop at the end of the list.
    ui->_filledBombsImages.resize(3);
    ui->ResetBombs();
    EXPECT_EQ(VisibleIcons(), 3);
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "[ShooterUIManager] 3 bomb icons for 5 bombs"));
}

}  // namespace
