// The framework's in-game template view: restart at once or after an interstitial, skip only for
// a granted rewarded advertisement, each through the level service.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/services/MonoHelper.h"
#include "game/levels/scenelevels/InGameTemplate.h"
#include "tests/framework/ServiceFixture.h"
#include "tests/framework/ads/FakeAdsManager.h"
#include "ui/widgets/CustomButton.h"

namespace {

using Tavrick::PLACE;
using Tavrick::UI::CustomButton::CustomButton;
using Tavrick::UI::States::Templates::InGameTemplate;

/// A level service that records what the view asked of it.
class RecordingLevels : public Tavrick::Services::ILevelsService {
public:
    // The names of the calls in the order they came; arguments are not kept, so a test can tell
    // which request was made but not with what level.
    std::vector<std::string> calls;
    // The interface hands out its events by reference, so the double has to own real ones even
    // though it never raises them.
    Engine::Event<> start, complete;

    void Load() override {}
    bool IsLoaded() const override { return true; }
    Engine::Event<>& OnLevelLoadStart() override { return start; }
    Engine::Event<>& OnLevelLoadComplete() override { return complete; }
    int CurrentLevelId() const override { return 1; }
    int CurrentLastLevel() const override { return 1; }
    int TotalLevels() const override { return 10; }
    void SaveAll(bool) override { calls.push_back("SaveAll"); }
    void RestartLevel() override { calls.push_back("RestartLevel"); }
    void LoadLevel(int) override { calls.push_back("LoadLevel"); }
    void NextLevel() override { calls.push_back("NextLevel"); }

protected:
    std::shared_ptr<Tavrick::Services::BaseLevelModel> LevelData(int) const override { return nullptr; }
    std::shared_ptr<Tavrick::Services::BaseLevelModel> SavedLevelData() const override { return nullptr; }
};

// Builds a button as a scene would hold it: the engine's Button and the CustomButton on one
// object, with the reference between them set by hand. Press clicks through that reference, so it
// must not be left empty.
CustomButton* MakeButton(const char* name, Engine::Transform* parent) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    auto* selectable = go->AddComponent<Engine::Button>();
    auto* button = go->AddComponent<CustomButton>();
    button->_button = selectable;
    return button;
}

class InGameTemplateTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Tavrick::MonoHelper::Initialize();
        // The wrapper is reached through a shared instance that outlives a single test, so it is
        // reset here and again in TearDown to keep one test's advertisement state out of the next.
        Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
        // Both doubles are bound before Initialize and OnInit run, so lookups made there find the
        // test's own objects.
        Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
        Tavrick::ServiceLocator::Bind<Tavrick::Services::ILevelsService>(&levels);
        Tavrick::Wrappers::AdsWrapperManager::Instance().Initialize(PLACE::Banner, false);
        Engine::GameObject* go = Engine::GameObject::Create("InGameTemplate");
        view = go->AddComponent<InGameTemplate>();
        view->_restartButton = MakeButton("Restart", go->transform());
        view->_skipLevelButton = MakeButton("Skip", go->transform());
        view->_restartLevelInterstitial = PLACE::LevelRestart;
        view->_skipLevelReward = PLACE::LevelSkip;
        // Called by hand once the buttons and placements are assigned, since the view is created
        // bare and has none of its scene values before that.
        view->OnInit();
        StepFrames(2);
    }
    void TearDown() override {
        ServiceFixture::TearDown();
        Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
    }
    static void Press(const Engine::Ref<CustomButton>& button) { Engine::EventSystem::Click(button->_button.Get()); }

    // Bound by address, so the doubles are members of the fixture and live until after TearDown.
    AdsFakes::FakeAdsManager ads;
    RecordingLevels levels;
    InGameTemplate* view = nullptr;
};

TEST_F(InGameTemplateTest, RestartsAtOnceWithoutAnAdvertisementAndAfterTheInterstitialWithOne) {
    Press(view->_restartButton);
    EXPECT_EQ(levels.calls, (std::vector<std::string>{"RestartLevel"}));

    ads.interstitialReady = true;
    Press(view->_restartButton);
    EXPECT_EQ(ads.interstitialShows, 1);
    // Still the one restart from the first press: while the interstitial is open, the second has
    // to wait.
    EXPECT_EQ(levels.calls.size(), 1u);
    ads.CloseInterstitial();
    // The answer may take some frames to reach the view, so the restart is looked for only after
    // they have run.
    StepFrames(3);
    EXPECT_EQ(levels.calls, (std::vector<std::string>{"RestartLevel", "RestartLevel"}));
}

TEST_F(InGameTemplateTest, SkipsOnlyForAGrantedRewardedAdvertisement) {
    Press(view->_skipLevelButton);  // nothing ready: nothing at all
    EXPECT_EQ(ads.rewardedShows, 0);
    ads.rewardedReady = true;
    Press(view->_skipLevelButton);
    // The advertisement was shown but the reward not granted, so no call may reach the level
    // service.
    ads.CancelReward();
    StepFrames(3);
    EXPECT_TRUE(levels.calls.empty());
    // A cancelled try must not block the button: the same press works again and this time earns
    // the skip.
    Press(view->_skipLevelButton);
    ads.CompleteReward();
    StepFrames(3);
    EXPECT_EQ(levels.calls, (std::vector<std::string>{"NextLevel"}));
    // An answer for another placement changes nothing.
    view->OnAdsCallback({Tavrick::Wrappers::AdsShowState::Complete, true, PLACE::Banner});
    // The answer above is complete and granted, so only its placement, Banner instead of
    // LevelSkip, keeps it from skipping a second level.
    EXPECT_EQ(levels.calls.size(), 1u);
}

}  // namespace
