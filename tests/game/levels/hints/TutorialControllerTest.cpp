#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/hints/TutorialController.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/game/levels/LevelsFixture.h"

namespace Tavrick::Game::Levels {
namespace {

using Engine::GameObject;

class TutorialControllerTest : public LevelsTest::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        analytics = AnalyticsTest::RecordingAnalytics::Bind();
        Make();
    }
    // The object stays inactive until every reference is set, so the controller is never active
    // with a hint missing. Activation at the end is what the tests build on: they expect the hints
    // to be hidden and the controller bound when this returns.
    void Make() {
        auto* go = GameObject::Create("tutorial");
        go->SetActive(false);
        tutorial = go->AddComponent<TutorialController>();
        tutorial->_steeringTutorial = GameObject::Create<Engine::RectTransform>("steering", go->transform());
        tutorial->_signalTutorial = GameObject::Create<Engine::RectTransform>("horn", go->transform());
        auto* overload = GameObject::Create<Engine::RectTransform>("overload", go->transform());
        overload->AddComponent<Engine::CanvasGroup>();
        tutorial->_overloadTapToPlayTutorial = overload;
        tutorial->_hand = GameObject::Create<Engine::RectTransform>("hand", go->transform())->AddComponent<Engine::Image>();
        go->SetActive(true);
    }
    // Counts only events recorded with an amount of 0, so the same key sent with another amount
    // would not show up here.
    int Count(const std::string& key) const {
        int n = 0;
        for (const auto& [k, amount] : analytics->events)
            if (k == key && amount == 0) ++n;
        return n;
    }

    Engine::SimulatedInput& sim = Engine::Input::Simulated();
    AnalyticsTest::RecordingAnalytics* analytics = nullptr;
    TutorialController* tutorial = nullptr;
};

TEST_F(TutorialControllerTest, CreationHidesTheHintsAndBindsItself) {
    EXPECT_EQ(ServiceLocator::Get<TutorialController>(true), tutorial);
    EXPECT_FALSE(tutorial->_steeringTutorial->activeSelf());
    EXPECT_FALSE(tutorial->_signalTutorial->activeSelf());
    EXPECT_FALSE(tutorial->IsOverloadTutorVisible());
    EXPECT_EQ(tutorial->_overloadTurorialGroup->alpha, 0);
    // Destroying the controller must also remove its binding, or the locator would keep handing
    // out a dead object.
    Engine::DestroyImmediate(tutorial->gameObject());
    EXPECT_FALSE(ServiceLocator::IsBind<TutorialController>());
}

TEST_F(TutorialControllerTest, TheGearEventIsSentOncePerInstallation) {
    tutorial->HideGearsTutorial();
    tutorial->HideGearsTutorial();
    EXPECT_EQ(Count(TutorialController::GearboxEvent), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("tutor_gearbox_prefkey"), 1);
    // The same controller is asked a third time after the preferences restart, and the count must
    // still be 1.
    RestartPreferences();
    tutorial->HideGearsTutorial();
    EXPECT_EQ(Count(TutorialController::GearboxEvent), 1);
}

TEST_F(TutorialControllerTest, HoldToDriveEventOnlyAfterTheHintWasShownAndAPressHidIt) {
    // A hide without analytics (a reset) neither sends nor completes the hint.
    tutorial->ShowSteeringTutorial();
    tutorial->HideSteeringTutorial(false);
    StepFrames(3);
    EXPECT_EQ(Count(TutorialController::StartDriveEvent), 0);
    EXPECT_TRUE(tutorial->CheckIsGearsSteeringTutorial());

    // A press with no hint showing is nothing.
    sim.MouseDown();
    Step();
    sim.MouseUp();
    Step();
    EXPECT_EQ(Count(TutorialController::StartDriveEvent), 0);

    tutorial->ShowSteeringTutorial();
    EXPECT_TRUE(tutorial->IsSteeringTutorialShown());
    auto* hand = tutorial->_hand->rectTransform();
    // Two samples catch the swing in both directions: after 0.25 s the hand is within 10 of x =
    // 100, and after 1.25 s in total x is below zero. A hand that moved only one way would fail
    // the second check.
    StepSeconds(0.25);
    EXPECT_NEAR(hand->anchoredPosition().x, 100, 10);  // swinging out toward +200
    StepSeconds(1.0);
    EXPECT_LT(hand->anchoredPosition().x, 0);          // and over to the other side
    sim.MouseDown();
    Step();
    sim.MouseUp();
    Step();
    EXPECT_FALSE(tutorial->IsSteeringTutorialShown());
    EXPECT_EQ(Count(TutorialController::StartDriveEvent), 1);
    EXPECT_FALSE(tutorial->CheckIsGearsSteeringTutorial());
    // The position is taken after the press has hidden the hint. An exact match 0.3 s later means
    // the swing itself has ended, not just its display.
    float stopped = hand->anchoredPosition().x;
    StepSeconds(0.3);
    EXPECT_EQ(hand->anchoredPosition().x, stopped);

    // The hint can be shown again after it was completed, but closing it with another press must
    // not send the event a second time.
    tutorial->ShowSteeringTutorial();
    sim.MouseDown();
    Step();
    EXPECT_EQ(Count(TutorialController::StartDriveEvent), 1);
}

TEST_F(TutorialControllerTest, OverloadHintShowsOnceAtATimeAndCountsItsClosing) {
    EXPECT_TRUE(tutorial->CanShowOverloadTutorial());
    EXPECT_TRUE(tutorial->ShowOverloadTutorial(false));
    // While the hint is open a further request is refused, even with the other argument.
    EXPECT_FALSE(tutorial->ShowOverloadTutorial(true));
    EXPECT_TRUE(tutorial->IsOverloadTutorVisible());
    // The group starts at alpha 0 and must be fully opaque within 0.6 s. Hiding is checked without
    // a step in between, so it has to bring alpha back to 0 at once.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(tutorial->_overloadTurorialGroup->alpha, 1);
    tutorial->HideOverloadTutorial(false);
    EXPECT_FALSE(tutorial->IsOverloadTutorVisible());
    EXPECT_EQ(tutorial->_overloadTurorialGroup->alpha, 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("tutor_overload_prefkey"), 1);
    // A second round of showing and closing leaves the stored value at 1, so it works as a flag
    // and not as a running total.
    tutorial->ShowOverloadTutorial(false);
    tutorial->HideOverloadTutorial(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("tutor_overload_prefkey"), 1);
}

TEST_F(TutorialControllerTest, HornHintShowAndHideAnswerWhetherTheyChangedIt) {
    EXPECT_FALSE(tutorial->HideSignalTutorial());
    EXPECT_TRUE(tutorial->ShowSignalTutorial());
    EXPECT_FALSE(tutorial->ShowSignalTutorial());
    EXPECT_TRUE(tutorial->HideSignalTutorial());
}

TEST_F(TutorialControllerTest, WithoutAnalyticsThePreferencesAreStillWritten) {
    // The recorder is still read after it is unbound, to show that nothing reached it. The
    // preference must be written whether or not an analytics service exists.
    ServiceLocator::Unbind<Analytics::IAnalyticsManager>();
    tutorial->HideGearsTutorial();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("tutor_gearbox_prefkey"), 1);
    EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
}  // namespace Tavrick::Game::Levels
