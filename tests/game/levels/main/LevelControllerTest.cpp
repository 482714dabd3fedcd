/*
 * Plays whole attempts at the main level with simulated touches and checks the stage, win and loss
 * events, the analytics and the state left behind. The fixture builds three sublevels, a truck and
 * the tap overlay, and records level events in the order they arrive. An attempt runs through the
 * helpers in sequence: Start picks the sublevel and activates the level, EngageDrive moves the
 * gear handle, DriveToTheFire holds the finger down until stage 2, and SprayEverySpot puts out
 * both spots. Time moves only when a test steps it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/MonoHelper.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/fire/FireController.h"
#include "game/levels/fire/FirePumpController.h"
#include "game/levels/fire/FireSpotController.h"
#include "game/levels/main/LevelController.h"
#include "game/levels/main/MainLevel.h"
#include "game/levels/main/MainLevelBuilder.h"
#include "game/levels/main/MainLevelSettings.h"
#include "game/levels/main/PickUpChestRoomKey.h"
#include "game/levels/main/WayBuilder.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/truck/FireTruckControllerV2.h"
#include "game/levels/truck/FireTruckGearsController.h"
#include "game/levels/truck/TruckRegistration.h"
#include "tests/game/levels/LevelsFixture.h"
#include "tests/game/levels/main/MainLevelFixture.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Game::Levels {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using FireQuench::FireController;
using FireQuench::FireSpotController;

// Fixes the base speed at 14, so driving times in these tests do not depend on other game data.
class RoadGameData : public LevelsTest::OrderOnlyGameData {
public:
    float GetBaseSpeed() const override { return 14; }
};

// The main level over two short streets (the second without checkpoints, the third closed by a
// wall), the real truck, and the tap overlay; the attempt is played through input.
class LevelControllerTest : public LevelsTest::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        // The helpers touch fixed pixel positions such as (400, 300), which is the centre only at
        // this screen size.
        Engine::Screen::width = 800;
        Engine::Screen::height = 600;
        MonoHelper::Initialize();
        ServiceLocator::Bind<IGameData>(&data);
        analytics = MainLevelTest::LevelAnalytics::Bind();
        GameObject::Create<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        RegisterTruck();
        RegisterMainLevel();
        MakeOverlay();
        truck = Engine::Instantiate<FireTruckControllerV2>(*Engine::Resources::Load<Engine::Prefab>("Truck/FireTruck"));
        truck->gameObject()->tag = "Player";

        GameObject* root = GameObject::Create("MainLevel");
        // The root stays inactive while the sublevels, the route and the settings are attached, so
        // the level controller first becomes active with all of them present.
        root->SetActive(false);
        GameObject* wayGo = GameObject::Create("Way", root->transform());
        way = wayGo->AddComponent<WayBuilder>();
        way->Line = wayGo->AddComponent<Engine::LineRenderer>();
        // The order here gives the indices that Start takes: 0 is the full street, 1 has no
        // checkpoints and 2 is closed by a wall.
        for (const std::string& layout : {MainLevelTest::ShortStreet(2), MainLevelTest::ShortStreet(2, false),
                                          MainLevelTest::ShortStreet(2, true, false, true)})
            ASSERT_NE(BuildMainSubLevelFromText(layout, "test", root->transform()), nullptr) << logs.Dump();
        settings._chestRoomKeyPrefab = "Levels/ChestRoomKey";
        level = root->AddComponent<LevelController>();
        level->Way = way;
        level->_settings = &settings;
        root->SetActive(true);
        // This shown level number is what the analytics pairs carry. It is separate from the
        // sublevel index, so playing sublevel 0 still reports 3.
        level->SetCurrentLastLevel(3);
        // All three handlers append to one list, so a test can check the order across different
        // events and not just their counts.
        subs += level->OnLevelStageComplete().Subscribe([this] { events.push_back("stage"); });
        subs += level->OnLevelComplete().Subscribe([this] { events.push_back("complete"); });
        subs += level->OnLevelFailed().Subscribe([this] { events.push_back("failed"); });
        Step(kFixed);
    }
    void TearDown() override {
        // The simulated input is shared and outlives the fixture, so a finger left down by a
        // failed test must not reach the next one.
        sim.Reset();
        LevelsFixture::TearDown();
    }
    void MakeOverlay() {
        GameObject* root = GameObject::Create("TapToPlay");
        root->SetActive(false);
        overlay = root->AddComponent<Tavrick::Helpers::TapToPlay1>();
        overlay->tapToPlayUI = GameObject::Create("Overlay", root->transform());
        overlay->UpgradePanel = GameObject::Create("UpgradePanel", root->transform());
        GameObject* label = GameObject::Create("Label", root->transform());
        label->AddComponent<Engine::Text>();
        overlay->label = label->AddComponent<UI::UniversalText>();
        root->SetActive(true);
        // Activation comes first and the hide second, so each test begins with the overlay down
        // and can tell that FirstRun raised it.
        overlay->Hide(false);
    }
    // Projects through the truck's own camera, so the result holds only for the camera's pose at
    // the moment of the call.
    Vector2 OnScreen(Engine::Transform* t) const {
        Engine::Vector3 p = truck->cameraController->GetComponent<Engine::Camera>()->WorldToScreenPoint(t->position());
        return {p.x, p.y};
    }
    // Looked up on every call because it follows the current sublevel; a pointer kept across Start
    // could belong to another street.
    FireController* Fire() const { return level->CurrentSubLevel()->firePoint.Get(); }
    FireSpotController* Spot(int i) const { return Fire()->Spots()[static_cast<size_t>(i)].Get(); }

    // The sublevel is chosen before FirstRun, which raises the tap overlay. Activate then begins
    // the attempt, which stands at stage 1.
    void Start(int subLevel) {
        level->SetSubLevel(subLevel);
        level->FirstRun();
        Step(kFixed);
        level->Activate();
    }
    /// Presses the gear handle once the camera looks at it and drags it to Drive.
    void EngageDrive() {
        CameraController* camera = truck->cameraController.Get();
        // Waiting for the blend to end matters because the touch point is computed once from the
        // camera. If the camera were still moving, the press could miss the handle.
        ASSERT_TRUE(StepUntil([&] { return camera->State() == CameraState::GearsHandle && !camera->IsBlending(); }, 2000, kFixed));
        FireTruckGearsController* gears = truck->gearsHandleController.Get();
        Vector2 at = OnScreen(gears->_gearsHandle.Get());
        sim.TouchDown(0, at);
        Step(kFixed);
        // Each step lowers the finger by 5 pixels from where it went down, so step 10 is at at.y -
        // 50 and the last possible step at at.y - 200. The drag stops as soon as the gear has
        // changed.
        for (int i = 1; i <= 40 && !gears->IsGearChanged(); ++i) {
            sim.TouchMove(0, {at.x, at.y - 5.0f * static_cast<float>(i)});
            Step(kFixed);
        }
        ASSERT_TRUE(gears->IsGearChanged());
        sim.TouchUp(0);
        Step(kFixed);
        // Callers press to drive right after this returns, so the truck must already accept input.
        ASSERT_TRUE(StepUntil([&] { return truck->_inputEnabled; }, 2000, kFixed));
    }
    /// Holds the finger down until `done`.
    bool DriveUntil(const std::function<bool()>& done) {
        sim.TouchDown(0, {400, 200});
        // The finger is lifted whether or not the condition was met, and the result tells the
        // caller which it was.
        bool ok = StepUntil(done, 3000, kFixed);
        sim.TouchUp(0);
        Step(kFixed);
        return ok;
    }
    /// Drives from the tap to the fire point and waits until the pump takes input.
    void DriveToTheFire() {
        EngageDrive();
        ASSERT_TRUE(DriveUntil([&] { return level->CurrentStage() == 2; })) << logs.Dump();
        auto* pump = Fire()->FirePump();
        // Reaching stage 2 does not yet mean the pump is active, and spraying starts with a touch,
        // so this second wait is needed.
        ASSERT_TRUE(StepUntil([&] { return pump->_isActive; }, 2000, kFixed));
    }
    /// Sweeps the hose to each spot (by dragging) and holds until it is out.
    void SprayEverySpot() {
        for (int i = 0; i < 2; ++i) {
            const float dx = i == 0 ? -184.0f : 184.0f;  // about 18 degrees to the spot's side
            // Every sweep starts with a new touch at the centre and a step before the move, so the
            // move counts as a drag. It ends at x = 216 for spot 0 and x = 584 for spot 1.
            sim.TouchDown(0, {400, 300});
            Step(kFixed);
            sim.TouchMove(0, {400 + dx, 300});
            ASSERT_TRUE(StepUntil([&] { return Spot(i)->isQuenched; }, 3000, kFixed)) << "spot " << i;
            sim.TouchUp(0);
            Step(kFixed);
        }
    }
    // Compares the key only and ignores the level number sent with it.
    int Count(const std::string& key) const {
        int n = 0;
        for (const auto& [k, lvl] : analytics->withLevel) n += k == key;
        return n;
    }

    // Fifty steps make one second of game time.
    static constexpr float kFixed = 0.02f;
    // The game data and the settings are handed over by address, so they live in the fixture and
    // not in SetUp.
    RoadGameData data;
    MainLevelSettings settings;
    Engine::SimulatedInput& sim = Engine::Input::Simulated();
    MainLevelTest::LevelAnalytics* analytics = nullptr;
    Tavrick::Helpers::TapToPlay1* overlay = nullptr;
    FireTruckControllerV2* truck = nullptr;
    WayBuilder* way = nullptr;
    LevelController* level = nullptr;
    Engine::SubscriptionSet subs;
    std::vector<std::string> events;
};

TEST_F(LevelControllerTest, AWonAttemptSendsEachCheckpointOnceAndTheStageEventsInOrder) {
    Start(0);
    EXPECT_EQ(level->CurrentStage(), 1);
    DriveToTheFire();
    EXPECT_EQ(events, (std::vector<std::string>{"stage"}));
    // Touching the trigger again is not a second arrival.
    Fire()->OnTriggerEnter(*truck->GetComponent<Engine::Collider>());
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(way->gameObject()->activeSelf());

    SprayEverySpot();
    ASSERT_TRUE(StepUntil([&] { return level->_levelComplete; }, 400, kFixed));
    // A win raises "complete" first and a closing "stage" after it, while the stage number stays
    // at 2.
    EXPECT_EQ(events, (std::vector<std::string>{"stage", "complete", "stage"}));
    EXPECT_EQ(level->CurrentStage(), 2);
    EXPECT_EQ(analytics->withLevel,
              (std::vector<std::pair<std::string, int>>{{"tk_level_drive_point_1", 3}, {"tk_level_drive_point_2", 3}}));
    // Both spots were put out in this run, yet no water point is sent; the next test sets the flag
    // that turns those events on.
    EXPECT_EQ(Count("tk_level_water_point_1"), 0);
}

TEST_F(LevelControllerTest, WithTheFirePointsFlagEachQuenchedSpotIsSentWithTheLevel) {
    Start(0);
    // Hits are fed straight to the spots, so this test needs neither the drive nor the pump.
    Fire()->_sendFireSpotQuenchedEvent = true;
    Fire()->ShowSpotsUI();
    GameObject* water = GameObject::Create("Water");
    // Going from spot 1 down to spot 0 shows that the number in the key comes from the spot and
    // not from the order of quenching: index 1 is sent first, as point 2, and index 0 follows as
    // point 1.
    for (int i = 1; i >= 0; --i)
        for (int hit = 0; hit < 10 && !Spot(i)->isQuenched; ++hit) {
            Spot(i)->OnParticleCollision(*water);
            StepSeconds(0.22, kFixed);
        }
    StepSeconds(0.5, kFixed);
    EXPECT_EQ(analytics->withLevel, (std::vector<std::pair<std::string, int>>{{"tk_level_water_point_2", 3},
                                                                             {"tk_level_water_point_1", 3}}));
}

TEST_F(LevelControllerTest, ASublevelWithoutCheckpointsSendsNoneAndAnotherAttemptSendsThemAgain) {
    Start(1);
    DriveToTheFire();
    EXPECT_EQ(Count("tk_level_drive_point_1"), 0);
    level->Deactivate();
    Step(kFixed);

    Start(0);
    EngageDrive();
    ASSERT_TRUE(DriveUntil([&] { return level->CurrentStage() == 2; }));
    level->Deactivate();
    Start(0);
    EngageDrive();
    ASSERT_TRUE(DriveUntil([&] { return level->CurrentStage() == 2; }));
    // Two attempts on street 0 give one event each, and the earlier run on street 1 adds none. A
    // checkpoint is therefore sent once per attempt, not once per level.
    EXPECT_EQ(Count("tk_level_drive_point_1"), 2);
    EXPECT_EQ(Count("tk_level_drive_point_2"), 2);
}

TEST_F(LevelControllerTest, ACrashFailsTheAttemptWithoutAStageEvent) {
    Start(2);
    EngageDrive();
    ASSERT_TRUE(DriveUntil([&] { return !events.empty(); }));
    // Driving stops at the first event, so these extra steps give a late or repeated event time to
    // appear before the list is compared.
    StepFrames(20, kFixed);
    EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
    EXPECT_EQ(level->CurrentStage(), 1);
}

TEST_F(LevelControllerTest, TheOverlayOffersTheUpgradePanelFromTheSecondLevelOn) {
    for (int shown : {1, 2, 7}) {
        // Hidden before each round, so that a visible overlay can only come from the FirstRun call
        // below.
        overlay->Hide(false);
        level->SetCurrentLastLevel(shown);
        level->FirstRun();
        EXPECT_TRUE(overlay->tapToPlayUI->activeSelf()) << shown;
        EXPECT_EQ(overlay->UpgradePanel->activeSelf(), shown != 1) << shown;
        EXPECT_EQ(overlay->label->GetComponent<Engine::Text>()->text(), "TAP TO PLAY");
        level->Deactivate();
    }
}

TEST_F(LevelControllerTest, TheRouteLineLiesAtTenCentimetresWhateverTheArrowHeights) {
    Start(0);
    Engine::LineRenderer* line = way->Line.Get();
    EXPECT_TRUE(line->gameObject()->activeSelf());
    // The count has to be right before the loop reads positions 0 to 3.
    ASSERT_EQ(line->positionCount(), 4);
    const float zs[] = {0, 15, 30, 45};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(line->GetPosition(i).y, 0.1f) << i;
        EXPECT_FLOAT_EQ(line->GetPosition(i).z, zs[i]) << i;
    }
}

TEST_F(LevelControllerTest, ShowAfterTheFireIsOutKeepsTheOverlayHiddenAndTheFireStopped) {
    Start(0);
    DriveToTheFire();
    SprayEverySpot();
    ASSERT_TRUE(StepUntil([&] { return level->_levelComplete; }, 400, kFixed));
    // Hide switches off the whole level object. Showing it again on a won attempt must not offer a
    // new tap, relight the spots or wake the pump.
    level->Hide();
    EXPECT_FALSE(level->gameObject()->activeSelf());
    level->Show();
    Step(kFixed);
    EXPECT_FALSE(overlay->tapToPlayUI->activeSelf());
    EXPECT_FALSE(level->CurrentSubLevel()->gameObject()->activeSelf());
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Spot(i)->fireParticleSystem->isPlaying());
        EXPECT_FALSE(Spot(i)->smokeParticleSystem_1->isPlaying());
    }
    EXPECT_FALSE(Fire()->FirePump()->_isActive);
}

TEST_F(LevelControllerTest, ARestartDuringTheAllOutDelayDoesNotWin) {
    Start(0);
    DriveToTheFire();
    SprayEverySpot();
    // Half a second must fall inside the delay between the last spot going out and the win; a
    // longer wait would let "complete" into the list before the restart.
    StepSeconds(0.5, kFixed);
    level->Deactivate();
    Start(0);
    // Gives a delay left over from the first attempt time to run out. The new attempt never drives
    // off, so the single "stage" is still the first one's.
    StepSeconds(3.0, kFixed);
    EXPECT_EQ(events, (std::vector<std::string>{"stage"}));
    EXPECT_FALSE(level->_levelComplete);
    EXPECT_FALSE(Spot(0)->isQuenched);
}

TEST_F(LevelControllerTest, DropKeysMakesOneKeyPerAttemptAndReportsItsPickUp) {
    Start(0);
    level->EnableDropKeys();
    // The second call must find the key already there and add nothing to the slot.
    level->EnableDropKeys();
    Engine::Transform* slot = level->CurrentSubLevel()->chestRoomKeySlot.Get();
    EXPECT_EQ(slot->childCount(), 1);
    Core::PickUpChestRoomKey* key = level->_chestRoomKey.Get();
    ASSERT_NE(key, nullptr);

    level->Deactivate();
    // The slot is counted after a step, which gives the removal of the key time to take effect.
    Step(kFixed);
    EXPECT_EQ(slot->childCount(), 0);
    Start(0);
    level->EnableDropKeys();
    // Fetched again because the earlier pointer refers to the key removed with the first attempt.
    key = level->_chestRoomKey.Get();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(slot->childCount(), 1);

    GameObject* collected = nullptr;
    auto pick = level->OnKeyCollected().Subscribe([&](GameObject* k) { collected = k; });
    Step(kFixed);
    EXPECT_TRUE(key->_animator->GetBool("rotate"));
    key->PickUp();
    EXPECT_FALSE(key->_animator->GetBool("rotate"));
    // The pick-up stops the rotation at once but is reported later, so the test steps until the
    // handler has received the key's object.
    ASSERT_TRUE(StepUntil([&] { return collected != nullptr; }, 120, kFixed));
    EXPECT_EQ(collected, key->gameObject());
}

TEST_F(LevelControllerTest, ASublevelOutsideTheListIsLoggedAndWrapsRoundIt) {
    // With three sublevels, index 7 wraps to 7 % 3 = 1, and both the reported index and the
    // current sublevel must agree with that.
    Start(7);
    EXPECT_EQ(level->SubLevel(), 1);
    EXPECT_EQ(level->CurrentSubLevel(), level->_subLevels[1].Get());
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "LevelController: sublevel 7 is not one of 3; playing sublevel 1"));
}

}  // namespace
}  // namespace Tavrick::Game::Levels
