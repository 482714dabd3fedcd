/*
 * Checks the truck controller at two levels. The first fixture wires it to a fake vehicle, so that
 * each input it sends can be read back exactly; the second loads the registered prefab onto a
 * physics floor, where a crash comes from a real contact. Both advance time only by explicit
 * steps, and the tests act through simulated input or by writing the controller's fields directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeVehicle.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/EngineTest.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/settings/CheatsHelper.h"
#include "game/levels/truck/FireTruckControllerV2.h"
#include "game/levels/truck/FiretruckSignlal.h"
#include "game/levels/truck/TruckRegistration.h"
#include "platform/Haptics.h"

namespace Tavrick::Game::Levels {
namespace {

using Engine::GameObject;
using Testing::FakeVehicle;

class FireTruckControllerTest : public Engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CheatsHelper::ResetForTests();
        auto* go = GameObject::Create("truck");
        // The object stays inactive until the controller points at the fake; the Step after
        // activation gives it the first frame whose results the tests read.
        go->SetActive(false);
        vehicle = go->AddComponent<FakeVehicle>();
        auto* hornGo = GameObject::Create("horn", go->transform());
        horn = hornGo->AddComponent<FiretruckSignlal>();
        truck = go->AddComponent<FireTruckControllerV2>();
        // FakeVehicle has two bases, and the cast selects the interface one.
        truck->_controller = static_cast<Engine::IVehicleController*>(vehicle);
        go->SetActive(true);
        Step();
    }
    // Counts over the whole haptics log, so a test clears the log before the stretch it wants to
    // measure.
    int Lights() const {
        auto& calls = Platform::Haptics::Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), Platform::Haptics::Pattern::Selection));
    }

    Engine::SimulatedInput& sim = Engine::Input::Simulated();
    FakeVehicle* vehicle = nullptr;
    FiretruckSignlal* horn = nullptr;
    FireTruckControllerV2* truck = nullptr;
};

TEST_F(FireTruckControllerTest, HeldReleasedAndInputOff) {
    EXPECT_TRUE(vehicle->running);
    // Input off: the handbrake holds the truck.
    EXPECT_EQ(vehicle->handbrake, 1);
    EXPECT_EQ(vehicle->gas, 0);

    // Held: full gas, the finger's sideways movement adds up and stops at full lock.
    truck->_inputEnabled = true;
    sim.SetMousePosition({400, 300, 0});
    sim.MouseDown();
    float last = 0;
    // The finger travels 200 x 40 = 8000 pixels, far more than full lock needs, so the later
    // frames check that the wheel stays at its stop.
    for (int i = 1; i <= 200; ++i) {
        sim.SetMousePosition({400.0f + 40.0f * static_cast<float>(i), 300, 0});
        Step();
        EXPECT_EQ(vehicle->gas, 1);
        EXPECT_EQ(vehicle->brake, 0);
        EXPECT_EQ(vehicle->handbrake, 0);
        EXPECT_GE(vehicle->steer, last);
        last = vehicle->steer;
    }
    EXPECT_EQ(vehicle->steer, 1.0f);
    EXPECT_EQ(truck->_steerDelta, 1.0f);

    // Released: no gas, the brake climbs toward 1, the wheel returns toward 0, never reverse.
    sim.MouseUp();
    float brake = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        EXPECT_EQ(vehicle->gas, 0);
        EXPECT_FALSE(vehicle->reverse);
        // The brake must rise in each of the 60 frames and still not pass 1, so it has to approach
        // 1 gradually; a ramp that reached 1 early would fail here.
        EXPECT_GT(vehicle->brake, brake);
        EXPECT_LE(vehicle->brake, 1.0f);
        brake = vehicle->brake;
    }
    EXPECT_GT(vehicle->brake, 0.8f);
    EXPECT_LT(vehicle->steer, 0.01f);
    EXPECT_GE(vehicle->steer, 0.0f);
    // The accumulated finger movement falls together with the wheel instead of keeping the full
    // lock of the drag.
    EXPECT_EQ(truck->_steerDelta, vehicle->steer);

    truck->_inputEnabled = false;
    Step();
    EXPECT_EQ(vehicle->handbrake, 1);
    EXPECT_EQ(vehicle->steer, 0);
    EXPECT_EQ(truck->_steerDelta, 0);
}

TEST_F(FireTruckControllerTest, DriveHapticIntervalFollowsTheEngineRatio) {
    struct Case {
        float ratio;
        int frames;  // frames of 10 ms between two haptics
    };
    // At or below half revs the interval is the full delay (0.15 s), above it ratio x delay.
    for (Case c : {Case{0.5f, 15}, Case{0.8f, 12}}) {
        SCOPED_TRACE(c.ratio);
        vehicle->kmh = 30;
        vehicle->rpm = c.ratio * vehicle->maxRpm;
        // Timer and log are both cleared, so that nothing from the previous ratio counts towards
        // this one.
        truck->_tapticTime = 0;
        Platform::Haptics::Calls().clear();
        int firstAt = -1, secondAt = -1;
        // 40 frames are 0.4 s, room for two intervals of 0.15 s; the loop ends early once the
        // second haptic is seen.
        for (int i = 1; i <= 40 && secondAt < 0; ++i) {
            Step(0.01f);
            int n = Lights();
            if (n == 1 && firstAt < 0) firstAt = i;
            if (n == 2) secondAt = i;
        }
        ASSERT_GT(firstAt, 0);
        ASSERT_GT(secondAt, 0);
        // One frame of tolerance absorbs rounding in the sum of 0.01 s steps.
        EXPECT_NEAR(secondAt - firstAt, c.frames, 1);
    }
    // Slow, or the horn held: no haptic and the timer stays at 0.
    horn->isPushed = true;
    Platform::Haptics::Calls().clear();
    StepFrames(30, 0.01f);
    EXPECT_EQ(Lights(), 0);
    EXPECT_EQ(truck->_tapticTime, 0);
    horn->isPushed = false;
    vehicle->kmh = 1;
    StepFrames(30, 0.01f);
    EXPECT_EQ(Lights(), 0);
    EXPECT_EQ(truck->_tapticTime, 0);
}

TEST_F(FireTruckControllerTest, NoGameDataMeansASpeedFactorOfOneWithAWarning) {
    auto* camGo = GameObject::Create("cam");
    auto* cabin = GameObject::Create("cabin")->transform();
    camGo->SetActive(false);
    auto* cam = camGo->AddComponent<CameraController>();
    cam->_cabinSnapTarget = cabin;
    // Switching the truck off and on around the assignment makes it become active with the camera
    // already in place.
    truck->gameObject()->SetActive(false);
    truck->cameraController = cam;
    truck->gameObject()->SetActive(true);
    camGo->SetActive(true);
    // No Step follows before the checks, so the truck has to react to the camera's state change
    // within this call.
    cam->ChangeState(CameraState::Cabin, false, 0);
    // The fallback factor replaces the fake's initial limit of 60, and below its turbo of 0.
    EXPECT_EQ(vehicle->limit, 1.0f);
    EXPECT_TRUE(truck->_inputEnabled);
    EXPECT_EQ(vehicle->turbo, 1.0f);
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "FireTruckControllerV2: no game data; the speed factor is 1"));
}

// The registered truck on a floor, with a wall of a crash layer and one of another layer ahead.
class TruckCrashTest : public Engine::EngineTest {
protected:
    static constexpr float kFixed = 0.02f;
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTruck();
        // Centred at -0.5 with height 1, the floor has its top at y = 0.
        Box("Ground", {0, -0.5f, 0}, {200, 1, 400}, 0);
        auto* prefab = Engine::Resources::Load<Engine::Prefab>("Truck/FireTruck");
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use truck without a null check.
        ASSERT_NE(prefab, nullptr);
        truck = Engine::Instantiate<FireTruckControllerV2>(*prefab);
        ASSERT_NE(truck, nullptr);
        // Gives the truck 0.2 s on the floor before the test begins.
        StepFrames(10, kFixed);
    }
    GameObject* Box(const char* name, Engine::Vector3 center, Engine::Vector3 size, int layer) {
        auto* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->SetPosition(center);
        go->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return go;
    }
    bool Kinematic() const { return truck->GetComponent<Engine::Rigidbody>()->isKinematic(); }

    Engine::SimulatedInput& sim = Engine::Input::Simulated();
    FireTruckControllerV2* truck = nullptr;
};

TEST_F(TruckCrashTest, OnlyACrashLayerWithInputOnIsACrashAndTheStuckEventFollows) {
    int crashes = 0, stuck = 0;
    Engine::SubscriptionSet subs;
    subs += truck->OnCarCrushAction.Subscribe([&] { ++crashes; });
    subs += truck->OnStuckToObstacles.Subscribe([&] { ++stuck; });
    Box("Wall", {0, 1, 30}, {10, 2, 1}, 8);  // the asset's crash layer

    // Input off, or a layer outside the crash mask: no crash.
    Engine::Collision contact;
    contact.layer = 8;
    // The two direct calls each break one condition: first the crash layer with input off, then
    // input on with layer 0.
    truck->OnCollisionEnter(contact);
    truck->_inputEnabled = true;
    contact.layer = 0;
    truck->OnCollisionEnter(contact);
    EXPECT_EQ(crashes, 0);
    EXPECT_TRUE(truck->_inputEnabled);
    EXPECT_FALSE(Kinematic());

    sim.MouseDown();
    // 1500 steps of 0.02 s allow 30 s of driving; the wall's near face is at z = 29.5.
    ASSERT_TRUE(StepUntil([&] { return crashes > 0; }, 1500, kFixed))
        << "z " << truck->transform()->position().z << " speed " << truck->CurrSpeed();
    EXPECT_EQ(crashes, 1);
    EXPECT_FALSE(truck->_inputEnabled);
    EXPECT_TRUE(Kinematic());
    EXPECT_EQ(stuck, 0);
    // The delay is split in two to show that the event is not early; the extra 0.05 s below covers
    // step rounding.
    StepSeconds(truck->_stuckDetectDelay * 0.5, kFixed);
    EXPECT_EQ(stuck, 0);
    StepSeconds(truck->_stuckDetectDelay * 0.5 + 0.05, kFixed);
    EXPECT_EQ(stuck, 1);
    EXPECT_EQ(crashes, 1);
    // Another 1.2 s shows that the stuck event is raised once per crash and not repeated.
    StepFrames(60, kFixed);
    EXPECT_EQ(stuck, 1);
}

TEST_F(TruckCrashTest, AContactEndWithInputOnClearsTheStuckTimer) {
    truck->_inputEnabled = true;
    // Stands for a stuck timer that is already running; the contact passed below is a default one,
    // with no layer set.
    truck->_stuckDetectTimer = 0.5f;
    truck->OnCollisionExit(Engine::Collision{});
    EXPECT_EQ(truck->_stuckDetectTimer, 0);
}

}  // namespace
}  // namespace Tavrick::Game::Levels
