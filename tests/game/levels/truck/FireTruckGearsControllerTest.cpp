/*
 * Tests the gear lever and the resets that cancel delayed steps. The first fixture builds a lever
 * with three markers and calls its pointer handlers directly: a press on the handle allows
 * dragging, reaching Drive locks the handle, and the change event follows half a second later. The
 * last test uses the registered truck to check that a reset also cancels a pending camera move.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/EngineTest.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/truck/FireTruckControllerV2.h"
#include "game/levels/truck/FireTruckGearsController.h"
#include "game/levels/truck/TruckRegistration.h"

namespace Tavrick::Game::Levels {
namespace {

using Engine::GameObject;

class FireTruckGearsControllerTest : public Engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* camGo = GameObject::Create("camera");
        camera = camGo->AddComponent<CameraController>();
        camera->_cabinSnapTarget = GameObject::Create("cabin")->transform();
        auto* go = GameObject::Create("gears");
        // Kept inactive until the markers, handle and camera are assigned, since the lever needs
        // them all once it runs.
        go->SetActive(false);
        gears = go->AddComponent<FireTruckGearsController>();
        // Shifts the handle's stops against the markers: parking at 0 - 0.01 = -0.01 and Drive at
        // 0.2 - 0.01 = 0.19.
        gears->_gearShiftValue = 0.01f;
        gears->_parkingGear = Marker("parking", go, 0.0f);
        gears->_neutralGear = Marker("neutral", go, 0.1f);
        gears->_driveGear = Marker("drive", go, 0.2f);
        handle = GameObject::Create("handle", go->transform());
        handle->tag = FireTruckGearsController::HandleTag;
        gears->_gearsHandle = handle->transform();
        gears->_gearsTutorUI = GameObject::Create("hint", go->transform());
        gears->camera = camera;
        go->SetActive(true);
        subs += gears->OnGearChanged.Subscribe([this] { ++changed; });
        Step();
    }
    void TearDown() override {
        // The time scale is global, so a test that sets it to 0 would freeze the tests after it;
        // TearDown restores it even when an assertion ends the test early.
        Engine::Time::timeScale = 1;
        EngineTest::TearDown();
    }
    Engine::Renderer* Marker(const char* name, GameObject* parent, float x) {
        auto* m = GameObject::Create(name, parent->transform());
        m->transform()->SetLocalPosition({x, 0, 0});
        auto* r = m->AddComponent<Engine::MeshRenderer>();
        // All three markers share one material, yet the tests expect one to be green while another
        // is not, so a colour must be set per renderer and not on the shared material.
        r->SetSharedMaterial(&material);
        return r;
    }
    bool Green(const Engine::Ref<Engine::Renderer>& r) {
        return r->material()->GetColor(GameConstants::ColorShaderProperty()) == Engine::Color::green();
    }
    void Press() {
        Engine::PointerEventData e;
        e.pointerCurrentRaycast.gameObject = handle;
        gears->OnPointerDown(e);
    }
    // Screen pixels up (positive) move the handle toward parking, down toward drive.
    void Drag(float pixelsUp) {
        Engine::PointerEventData e;
        // Only the vertical movement is given, and the handler is called directly, so no frame
        // passes between two drags.
        e.delta = {0, pixelsUp};
        gears->OnDrag(e);
    }
    float X() const { return handle->transform()->localPosition().x; }

    Engine::Material material;
    CameraController* camera = nullptr;
    FireTruckGearsController* gears = nullptr;
    GameObject* handle = nullptr;
    Engine::SubscriptionSet subs;
    int changed = 0;
};

TEST_F(FireTruckGearsControllerTest, ParkingClampsNeutralLightsAndDriveLocks) {
    EXPECT_FLOAT_EQ(X(), -0.01f);
    EXPECT_TRUE(Green(gears->_parkingGear));
    EXPECT_FALSE(gears->_gearsTutorUI->activeSelf());
    Press();
    // At 1/120 unit per pixel this would move the handle back by 0.5; it stays at the parking
    // stop.
    Drag(60);  // back past parking
    EXPECT_FLOAT_EQ(X(), -0.01f);
    EXPECT_TRUE(Green(gears->_parkingGear));
    // Halfway: the neutral marker within reach lights, parking goes dark.
    Drag(-13.2f);  // +0.11 at 1/60 s per frame
    // 13.2 pixels at 1/120 unit each add 0.11, taking the handle from -0.01 to 0.10.
    EXPECT_NEAR(X(), 0.1f, 1e-4f);
    EXPECT_TRUE(Green(gears->_neutralGear));
    EXPECT_FALSE(Green(gears->_parkingGear));
    // Within 0.05 of drive: locked at drive.
    Drag(-7.2f);
    EXPECT_TRUE(gears->IsGearChanged());
    // The last 7.2 pixels add 0.06 and reach only 0.16; the lock then moves the handle the rest of
    // the way to 0.19.
    EXPECT_FLOAT_EQ(X(), 0.19f);
    EXPECT_TRUE(Green(gears->_driveGear));
    EXPECT_FALSE(Green(gears->_neutralGear));
    // Once locked, neither a drag nor a fresh press and drag pulls the handle back; SetParking
    // below releases it.
    Drag(100);
    Press();
    Drag(100);
    EXPECT_FLOAT_EQ(X(), 0.19f);
    gears->SetParking();
    EXPECT_FALSE(gears->IsGearChanged());
    EXPECT_FLOAT_EQ(X(), -0.01f);
    EXPECT_TRUE(Green(gears->_parkingGear));
    EXPECT_FALSE(Green(gears->_driveGear));
}

TEST_F(FireTruckGearsControllerTest, APressOffTheHandleDoesNotDrag) {
    Engine::PointerEventData e;
    e.pointerCurrentRaycast.gameObject = gears->gameObject();
    gears->OnPointerDown(e);
    // On the handle, 30 pixels would add 0.25 and lock Drive, so staying at -0.01 shows that the
    // press was ignored.
    Drag(-30);
    EXPECT_FLOAT_EQ(X(), -0.01f);
    EXPECT_FALSE(gears->IsGearChanged());
}

TEST_F(FireTruckGearsControllerTest, GearChangedHalfASecondLaterInUnscaledTime) {
    Press();
    Drag(-30);
    ASSERT_TRUE(gears->IsGearChanged());
    // With game time stopped, only a timer on unscaled time can still raise the event. The checks
    // fall at 0.4 s and 0.55 s, on either side of the half second.
    Engine::Time::timeScale = 0;
    StepSeconds(0.4);
    EXPECT_EQ(changed, 0);
    StepSeconds(0.15);
    EXPECT_EQ(changed, 1);
    // A further second shows that the event is raised only once.
    StepSeconds(1);
    EXPECT_EQ(changed, 1);
}

TEST_F(FireTruckGearsControllerTest, ACameraChangeOrResetInsideTheDelayVoidsTheGearChange) {
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        // The lever may still be locked from the previous variant, so each pass starts by parking
        // it.
        gears->SetParking();
        Press();
        Drag(-30);
        ASSERT_TRUE(gears->IsGearChanged());
        // 0.2 s is well inside the half-second delay, so the event is still pending when the
        // variant acts.
        StepSeconds(0.2);
        if (variant == 0) camera->ChangeState(CameraState::Cabin, false, 0);
        if (variant == 1) camera->Invalidate();
        if (variant == 2) gears->SetParking();
        StepSeconds(1);
        // The counter is never reset between variants, so it must stay 0 through all three.
        EXPECT_EQ(changed, 0);
        // Puts the camera back at the start so that each variant begins from the same state.
        camera->ChangeState(CameraState::Start, false, 0);
    }
}

// The registered truck: a reset between reaching the rear view and the fire-point move keeps
// the camera at the front.
class TruckResetTest : public Engine::EngineTest {};

TEST_F(TruckResetTest, AResetInsideTheFirePointDelayCancelsTheMove) {
    RegisterTruck();
    auto* truck = Engine::Instantiate<FireTruckControllerV2>(*Engine::Resources::Load<Engine::Prefab>("Truck/FireTruck"));
    ASSERT_NE(truck, nullptr);
    truck->EnableCamera();
    auto* point = GameObject::Create("fire")->transform();
    point->SetPosition({30, 5, 30});
    CameraController* camera = truck->cameraController.Get();
    int arrivals = 0;
    Engine::Subscription s = truck->OnFirePointSwitched.Subscribe([&] { ++arrivals; });
    bool atBack = false;
    Engine::Subscription back = camera->OnStateChanged.Subscribe([&] {
        if (camera->State() == CameraState::BackFireTruck) atBack = true;
    });
    truck->GotoFirePoint(point);
    ASSERT_TRUE(StepUntil([&] { return atBack; }, 3000));
    // The fire-point move is still waiting after 0.2 s, so the reset has something to cancel; the
    // 2 s after it would let an uncancelled move show up.
    StepSeconds(0.2);
    truck->ResetToDefaultView(false);
    StepSeconds(2);
    EXPECT_EQ(camera->State(), CameraState::Start);
    EXPECT_EQ(arrivals, 0);
    // A squared distance over 100 means the camera is more than 10 units from the fire point.
    EXPECT_GT((camera->transform()->position() - point->position()).sqrMagnitude(), 100);
}

}  // namespace
}  // namespace Tavrick::Game::Levels
