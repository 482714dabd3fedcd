#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/IVehicleController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/EngineTest.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/truck/FireTruckControllerV2.h"
#include "game/levels/truck/FireTruckGearsController.h"
#include "game/levels/truck/TruckRegistration.h"
#include "tests/game/levels/LevelDoubles.h"

namespace Tavrick::Game::Levels {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// The shipped speed factor of the driving level.
class RoadGameData : public LevelsTest::OrderOnlyGameData {
public:
    float GetBaseSpeed() const override { return 14; }
};

// A flat road with a wall of the crash layer far ahead; the player drives only through input,
// as the scripted player will: press the gear handle and drag it to Drive, hold to drive, slide
// to steer, release to brake.
class TestRoadTest : public Engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::width = 800;
        Engine::Screen::height = 600;
        ServiceLocator::ResetForTests();
        ServiceLocator::Bind<IGameData>(&data);
        // The game scene's HUD canvas; pointer events run with the UI.
        GameObject::Create<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        RegisterTruck();
        Box("Road", {0, -0.5f, 100}, {40, 1, 400}, 0);
        Box("Wall", {0, 2, 160}, {40, 4, 1}, 8);
        truck = Engine::Instantiate<FireTruckControllerV2>(*Engine::Resources::Load<Engine::Prefab>("Truck/FireTruck"));
        camera = truck->cameraController.Get();
        subs += camera->OnStateChanged.Subscribe([this] { reached = camera->State(); });
        subs += truck->OnCarCrushAction.Subscribe([this] { ++crashes; });
        StepFrames(10, kFixed);
    }
    void TearDown() override {
        ServiceLocator::ResetForTests();
        EngineTest::TearDown();
    }
    void Box(const char* name, Vector3 center, Vector3 size, int layer) {
        auto* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->SetPosition(center);
        go->AddComponent<Engine::BoxCollider>()->SetSize(size);
    }
    Vector2 OnScreen(Engine::Transform* t) const {
        Vector3 p = camera->GetComponent<Engine::Camera>()->WorldToScreenPoint(t->position());
        return {p.x, p.y};
    }

    static constexpr float kFixed = 0.02f;
    RoadGameData data;
    Engine::SimulatedInput& sim = Engine::Input::Simulated();
    FireTruckControllerV2* truck = nullptr;
    CameraController* camera = nullptr;
    Engine::SubscriptionSet subs;
    CameraState reached = CameraState::Start;
    int crashes = 0;
};

TEST_F(TestRoadTest, TheScriptedDriveReachesTheCabDrivesFiftyMetresAndAWallCrashFails) {
    // The level prepares the truck: camera on, the front view, then into the cab at the gears.
    truck->EnableCamera();
    truck->ResetToDefaultView(false);
    truck->ChangeCabinView();
    ASSERT_TRUE(StepUntil([&] { return reached == CameraState::GearsHandle; }, 2000, kFixed));
    EXPECT_FALSE(truck->_inputEnabled);

    // Press the handle and drag it down to Drive.
    FireTruckGearsController* gears = truck->gearsHandleController.Get();
    Vector2 at = OnScreen(gears->_gearsHandle.Get());
    sim.TouchDown(0, at);
    Step(kFixed);
    for (int i = 1; i <= 40 && !gears->IsGearChanged(); ++i) {
        sim.TouchMove(0, {at.x, at.y - 5.0f * static_cast<float>(i)});
        Step(kFixed);
    }
    ASSERT_TRUE(gears->IsGearChanged());
    sim.TouchUp(0);
    Step(kFixed);
    ASSERT_TRUE(StepUntil([&] { return reached == CameraState::Cabin; }, 2000, kFixed));
    EXPECT_TRUE(truck->_inputEnabled);
    EXPECT_FLOAT_EQ(truck->_controller->maxSpeed(), 14);

    // Hold to drive 50 m, sliding a little to the right and back.
    const float startZ = truck->transform()->position().z;
    Vector2 finger{400, 200};
    sim.TouchDown(0, finger);
    int frame = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            ++frame;
            if (frame == 50) sim.TouchMove(0, {finger.x + 30, finger.y});
            if (frame == 60) sim.TouchMove(0, finger);
            return truck->transform()->position().z - startZ >= 50;
        },
        3000, kFixed));
    EXPECT_GT(truck->CurrSpeed(), 10);
    EXPECT_EQ(crashes, 0);

    // Release: the truck brakes to a stop without reversing.
    sim.TouchUp(0);
    ASSERT_TRUE(StepUntil([&] { return truck->CurrSpeed() < 0.5f; }, 3000, kFixed));
    const float stoppedZ = truck->transform()->position().z;
    StepFrames(50, kFixed);
    EXPECT_GE(truck->transform()->position().z, stoppedZ - 0.05f);

    // Hold again into the wall: the crash fails the drive and freezes the truck.
    sim.TouchDown(0, finger);
    ASSERT_TRUE(StepUntil([&] { return crashes > 0; }, 5000, kFixed));
    EXPECT_EQ(crashes, 1);
    EXPECT_FALSE(truck->_inputEnabled);
    sim.TouchUp(0);
}

}  // namespace
}  // namespace Tavrick::Game::Levels
