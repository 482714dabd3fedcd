/*
 * Tests the old truck's state machine together with its camera, gear handle, wheels and rigidbody.
 * Camera views put the truck into its parking and engine states, the gear handle moves it to the
 * forward gear, and mouse input or a collision switches between moving and braking. The fixture
 * wires a complete truck by hand and records the cabin and fire point events as one string, so a
 * test can check their order as well. Tests either set a state directly and look at its effects,
 * or go through the public operations and step the engine until the state follows.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/testing/EngineTest.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/oldtruck/FireTrackController.h"
#include "game/levels/truck/FireTruckGearsController.h"

namespace {

using Engine::GameObject;
using Engine::WheelCollider;
using Tavrick::Game::Levels::CameraController;
using Tavrick::Game::Levels::CameraState;
using Tavrick::Game::Levels::FireTruckGearsController;
using State = FireTrackInputState;

// Owns a truck with two axles and a camera with five snap targets. Tests read and write the
// truck's fields directly to set up a state without driving there.
class FireTrackControllerTest : public Engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* camGo = GameObject::Create("Camera");
        camera = camGo->AddComponent<CameraController>();
        camera->_frontSnapTarget = View("Front", {0, 2, -8});
        camera->_cabinSnapTarget = View("Cabin", {0, 2, 1});
        camera->_gearsHandleBackTarget = View("Gears", {0.3f, 1.8f, 1});
        camera->_backSnapTarget = View("Back", {0, 4, -10});
        camera->firePointSnapTarget = View("Fire", {10, 4, 10});

        truckGo = GameObject::Create("OldTruck");
        // Kept inactive until the references, speeds and wheels are set, so the truck wakes up
        // fully wired.
        truckGo->SetActive(false);
        body = truckGo->AddComponent<Engine::Rigidbody>();
        auto* com = GameObject::Create("CenterOfMass", truckGo->transform());
        com->transform()->SetLocalPosition({0, 0.4f, 0.2f});
        auto* gearsGo = GameObject::Create("Gears", truckGo->transform());
        gears = gearsGo->AddComponent<FireTruckGearsController>();
        gears->_gearsHandle = GameObject::Create("Handle", gearsGo->transform())->transform();
        wheel = GameObject::Create("SteeringWheel", truckGo->transform())->transform();
        truck = truckGo->AddComponent<FireTrackController>();
        truck->_cameraController = camera;
        truck->_rigidbody = body;
        truck->_centerOfMass = com->transform();
        truck->_steeringWheel = wheel;
        truck->_startEngineSpeed = 2;
        truck->_maxSpeed = 10;
        truck->_brakePower = 100;
        // The front axle is added first, so index 0 is front and index 1 is rear. W() and the
        // checks on driven and steered wheels rely on this order.
        for (bool front : {true, false}) {
            WheelColldierData axle;
            axle.isFrontWheels = front;
            axle.left = Wheel(front ? "FL" : "RL");
            axle.right = Wheel(front ? "FR" : "RR");
            truck->_wheels.push_back(axle);
        }
        truckGo->SetActive(true);
        // Subscribed after activation, so whatever the truck raises while waking up is not
        // recorded. Each handler appends its word with a trailing space, which is why the expected
        // strings end in one.
        subs += truck->OnSitInCabin.Subscribe([this] { events += "sit "; });
        subs += truck->OnOutOfCabin.Subscribe([this] { events += "out "; });
        subs += truck->OnMoveToFirePoint.Subscribe([this] { events += "fire "; });
        Step();
    }
    Engine::Transform* View(const char* name, Engine::Vector3 at) {
        auto* t = GameObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }
    WheelCollider* Wheel(const char* name) {
        return GameObject::Create(name, truckGo->transform())->AddComponent<WheelCollider>();
    }
    // Axle 0 is front and 1 is rear; the index is not checked.
    WheelCollider& W(int axle, bool left) {
        return left ? *truck->_wheels[axle].left : *truck->_wheels[axle].right;
    }
    // Entering StartEngine makes the body non-kinematic, so the flag has to be set after the state
    // change or it would be undone.
    void EngineOn() {
        truck->States().SetState(State::StartEngine);
        body->SetIsKinematic(true);  // the steps under test, without the truck falling meanwhile
    }
    // Advances by exactly one fixed step, so the expected values can be computed from a single
    // lerp.
    void PhysicsStep() { Step(Engine::Time::fixedDeltaTime); }

    CameraController* camera = nullptr;
    GameObject* truckGo = nullptr;
    Engine::Rigidbody* body = nullptr;
    FireTruckGearsController* gears = nullptr;
    Engine::Transform* wheel = nullptr;
    FireTrackController* truck = nullptr;
    Engine::SubscriptionSet subs;
    std::string events;
};

// SetUp never assigns _gearsController, so the truck must have found the gears among its children
// by itself. The centre of mass equals the marker's local position.
TEST_F(FireTrackControllerTest, CreatedParkedWithItsCentreOfMassAndGearHandle) {
    EXPECT_EQ(truck->State(), State::Parking);
    EXPECT_EQ(truck->_gearsController, gears);
    EXPECT_EQ(body->centerOfMass(), (Engine::Vector3{0, 0.4f, 0.2f}));
    EXPECT_FALSE(truck->_engineStarted);
}

// Each view is entered with a zero duration, so state and events can be checked right after the
// call with no stepping. The Cabin case raises "sit" but leaves ForwardGear alone, and FirePoint
// raises "out" before "fire".
TEST_F(FireTrackControllerTest, CameraViewsSetTheInputState) {
    struct Case {
        CameraState view;
        State expected;
        const char* events;
    };
    const Case cases[] = {
        {CameraState::Start, State::Parking, "out "},
        {CameraState::GearsHandle, State::StartEngine, "sit "},
        {CameraState::Cabin, State::ForwardGear, "sit "},  // the state stays
        {CameraState::FirePoint, State::Parking, "out fire "},
    };
    for (const Case& c : cases) {
        camera->ChangeState(CameraState::BackFireTruck, false, 0);  // a view without effect
        // Starting from ForwardGear makes a change to Parking or StartEngine visible. The events
        // are cleared afterwards, so the setup leaves no trace in the string.
        truck->States().SetState(State::ForwardGear);
        events.clear();
        camera->ChangeState(c.view, false, 0);
        EXPECT_EQ(truck->State(), c.expected) << static_cast<int>(c.view);
        EXPECT_EQ(events, c.events) << static_cast<int>(c.view);
    }
    EXPECT_TRUE(logs.Has(Engine::LogType::Log,
                         "FSM-FireTrackInputState(PrevState:ForwardGear CurrentState:Parking)"));
}

// Follows one visit from start to end. Activate and SetFirePoint only begin a camera blend and the
// truck's state follows later, so the test steps until it changes; the gear change and Deactivate
// act within the call.
TEST_F(FireTrackControllerTest, OperationsMoveTheCamera) {
    truck->Activate();
    EXPECT_EQ(camera->State(), CameraState::GearsHandle);
    EXPECT_TRUE(camera->IsBlending());
    ASSERT_TRUE(StepUntil([&] { return truck->State() == State::StartEngine; }));
    EXPECT_EQ(events, "sit ");

    // Raised by hand in place of dragging the handle.
    gears->OnGearChanged.Invoke();  // the handle reached Drive
    EXPECT_EQ(truck->State(), State::ForwardGear);
    EXPECT_EQ(truck->_currentGear, 1);
    EXPECT_EQ(camera->State(), CameraState::Cabin);
    EXPECT_TRUE(camera->IsBlending());

    // A null fire point still sends the camera to the fire view.
    truck->SetFirePoint(nullptr);
    EXPECT_EQ(camera->State(), CameraState::FirePoint);
    ASSERT_TRUE(StepUntil([&] { return truck->State() == State::Parking; }));

    truck->Activate();
    // Called while the blend from Activate is still running, so it also shows that a started move
    // is cut short.
    truck->Deactivate();  // parks at once, camera snapped to the start view
    EXPECT_EQ(truck->State(), State::Parking);
    EXPECT_EQ(camera->State(), CameraState::Start);
    EXPECT_FALSE(camera->IsBlending());
}

// No step runs in this test, so every value checked comes from entering a state and not from the
// physics update.
TEST_F(FireTrackControllerTest, EnteringAStateHasItsEffects) {
    EngineOn();
    EXPECT_TRUE(truck->_engineStarted);
    EXPECT_EQ(truck->_currentGear, 0);
    // A leftover brake torque, which StartMove has to clear or the truck would pull against its
    // own brakes.
    W(0, true).brakeTorque = 50;
    truck->States().SetState(State::StartMove);  // from a standstill: the start speed
    EXPECT_EQ(truck->_currentSpeed, 2.0f);
    EXPECT_EQ(W(0, true).brakeTorque, 0.0f);
    truck->States().SetState(State::Brake);
    truck->States().SetState(State::StartMove);  // already rolling: the top speed
    EXPECT_EQ(truck->_currentSpeed, 10.0f);
    truck->States().SetState(State::ForwardGear);
    EXPECT_EQ(truck->_currentGear, 1);

    // Dirties the body, the steering and one wheel on each axle, so the checks after Parking show
    // that the reset reaches all of them.
    body->SetIsKinematic(false);
    truck->_currentSteeringAngle = 20;
    truck->_currentSteerDir = 0.7f;
    W(0, false).steerAngle = 20;
    W(1, true).brakeTorque = 100;
    wheel->SetLocalEulerAngles({0, 0, 40});
    truck->States().SetState(State::Parking);
    EXPECT_FALSE(truck->_engineStarted);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(truck->_currentSpeed, 2.0f);  // ResetAll's 0, then the start speed
    EXPECT_EQ(truck->_currentSteeringAngle, 0.0f);
    EXPECT_EQ(truck->_currentSteerDir, 0.0f);
    EXPECT_EQ(W(0, false).steerAngle, 0.0f);
    EXPECT_EQ(W(1, true).brakeTorque, 0.0f);
    EXPECT_TRUE(wheel->localRotation() == Engine::Quaternion::identity());

    // Leaving Parking for StartEngine gives the body back to physics.
    truck->States().SetState(State::StartEngine);
    EXPECT_FALSE(body->isKinematic());
}

// Runs one fixed step from known values for each case and compares speed, steering, torque and
// brakes. Front motor torque equals the new speed here because the gear is 1.
TEST_F(FireTrackControllerTest, OnePhysicsStepPerState) {
    struct Case {
        const char* name;
        State state;
        float speed, steerDir;
        float speedAfter, steerDirAfter;
        float frontMotor;   // gear 1
        float brakeTorque;  // every wheel
    };
    // With a step of 0.02 s, for example, braking takes 2 to 1.96 and StartMove takes 2 to 2 + 8 x
    // 0.02 = 2.16. Braking from 0.255 gives 0.2499, which is under 0.25 and is cut to 0. From 0.5
    // it gives 0.49, which still rolls but already has the full brake torque of 100.
    const float f = Engine::Time::fixedDeltaTime;  // lerp factor with fade speeds of 1
    const Case cases[] = {
        {"brake fades", State::Brake, 2.0f, 0.5f, 2.0f * (1 - f), 0.5f * (1 - f), 2.0f * (1 - f), 0.0f},
        {"brake cuts below 0.25", State::Brake, 0.255f, 0.0f, 0.0f, 0.0f, 0.0f, 100.0f},
        {"brake holds at 0.5", State::Brake, 0.5f, 0.0f, 0.5f * (1 - f), 0.0f, 0.5f * (1 - f), 100.0f},
        {"start move speeds up", State::StartMove, 2.0f, 0.25f, 2.0f + 8.0f * f, 0.25f, 2.0f + 8.0f * f,
         0.0f},
        {"forward gear keeps its speed", State::ForwardGear, 3.0f, 0.5f, 3.0f, 0.5f, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Needed in every pass, since the previous one ended in Parking with the engine off.
        EngineOn();
        truck->States().SetState(c.state);
        // Written after the state change, because entering a state sets speed and gear itself and
        // would overwrite the case's values.
        truck->_currentGear = 1;
        truck->_currentSpeed = c.speed;
        truck->_currentSteerDir = c.steerDir;
        truck->_currentSteeringAngle = 12;  // the last step's angle goes to the wheels
        // Clears all four wheels, so what is read afterwards was written by this step.
        for (int a = 0; a < 2; ++a)
            for (bool l : {true, false}) W(a, l).brakeTorque = W(a, l).motorTorque = W(a, l).steerAngle = 0;
        PhysicsStep();
        EXPECT_NEAR(truck->_currentSpeed, c.speedAfter, 1e-4f) << c.name;
        EXPECT_NEAR(truck->_currentSteerDir, c.steerDirAfter, 1e-4f) << c.name;
        EXPECT_NEAR(W(0, true).motorTorque, c.frontMotor, 1e-4f) << c.name;
        // The wheel lags by one step: it gets the old 12 degrees, while the field below already
        // holds the new angle, 0.49 x 30 = 14.7 for the first case at a 0.02 s step.
        EXPECT_EQ(W(0, false).steerAngle, 12.0f) << c.name;
        EXPECT_EQ(W(1, true).motorTorque, 0.0f) << c.name;  // the rear axle is not driven
        EXPECT_EQ(W(1, true).steerAngle, 0.0f) << c.name;
        EXPECT_EQ(W(1, false).brakeTorque, c.brakeTorque) << c.name;
        EXPECT_EQ(W(0, true).brakeTorque, c.brakeTorque) << c.name;
        // Steering angle = direction x 30 degrees; the steering wheel turns twice that.
        EXPECT_NEAR(truck->_currentSteeringAngle, c.steerDirAfter * 30, 1e-3f) << c.name;
        // DeltaAngle folds the 0 to 360 Euler value into a signed angle, so a turn to either side
        // compares correctly.
        EXPECT_NEAR(Engine::Mathf::DeltaAngle(0, wheel->localEulerAngles().z), 2 * c.steerDirAfter * 30,
                    1e-2f)
            << c.name;
        // Resets speed, steering and wheels before the next case.
        truck->States().SetState(State::Parking);
    }
}

// Holding the mouse drives and letting go brakes. The collision callback is called directly with
// an empty collision, so contact brakes whatever was hit, but only while the engine runs.
TEST_F(FireTrackControllerTest, PressStartsReleaseAndContactBrake) {
    EngineOn();
    Engine::Input::Simulated().MouseDown();
    Step();
    EXPECT_EQ(truck->State(), State::StartMove);
    // Entry took the start speed, then one step toward the top speed.
    EXPECT_GT(truck->_currentSpeed, 2.0f);
    Engine::Input::Simulated().MouseUp();
    Step();
    EXPECT_EQ(truck->State(), State::Brake);

    // Set directly to get rolling again without another press.
    truck->States().SetState(State::StartMove);
    truck->OnCollisionEnter(Engine::Collision{});
    EXPECT_EQ(truck->State(), State::Brake);
    truck->States().SetState(State::Parking);
    truck->OnCollisionEnter(Engine::Collision{});  // engine off: nothing
    EXPECT_EQ(truck->State(), State::Parking);
}

}  // namespace
