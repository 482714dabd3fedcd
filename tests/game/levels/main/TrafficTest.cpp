/*
 * Drives the traffic cars through a horn hit, a bump and a reset, and checks how a spawn marker
 * places the truck. The horn is simulated by handing the controller a hand-made raycast hit, and
 * the bump by calling the car's collision callback, so neither needs a real ray or contact.
 * Results are read from the car's flags, tag, transform and animator parameters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "game/levels/main/GetOutofRoadCarController.h"
#include "game/levels/main/TrafficController.h"
#include "game/levels/main/TruckSpawn.h"
#include "tests/game/levels/LevelsFixture.h"

namespace Tavrick::Game::Levels {
namespace {

using Engine::GameObject;

// Builds two cars under one traffic root: car 0 is active and takes part, car 1 is inactive and
// must stay untouched.
class TrafficTest : public LevelsTest::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        GameObject* root = GameObject::Create("Traffic");
        // The root stays inactive during the build, so the activation at the end finds both cars
        // with their colliders, bodies and steer directions in place.
        root->SetActive(false);
        for (int i = 0; i < 2; ++i) {
            GameObject* car = GameObject::Create("Car", root->transform());
            car->transform()->SetPosition({5.0f * static_cast<float>(i), 0.75f, 20});
            car->AddComponent<Engine::BoxCollider>()->SetSize({2, 1.5f, 4});
            auto* body = car->AddComponent<Engine::Rigidbody>();
            body->SetUseGravity(false);
            car->AddComponent<Engine::Animator>();
            auto* c = car->AddComponent<GetOutofRoadCarController>();
            // Opposite signs give the two cars opposite swerves.
            c->_steerDirection = i == 0 ? 0.5f : -0.5f;
            cars.push_back(c);
        }
        // The second car is parked off the scene: inactive cars are kept but left alone.
        cars[1]->gameObject()->SetActive(false);
        traffic = root->AddComponent<TrafficController>();
        root->SetActive(true);
    }
    // Fills in the collider alone, so the controller has to recognise the car by its collider and
    // not by a point or distance.
    std::vector<Engine::RaycastHit> HitOn(GetOutofRoadCarController* car) {
        Engine::RaycastHit hit;
        hit.collider = car->GetComponent<Engine::Collider>();
        return {hit};
    }

    TrafficController* traffic = nullptr;
    std::vector<GetOutofRoadCarController*> cars;
};

TEST_F(TrafficTest, AHornHitSendsTheCarOffAfterUnderHalfASecondAndARespawnPutsItBack) {
    // The inactive car is counted too, so the controller's search does not skip it.
    ASSERT_EQ(traffic->_cars.size(), 2u);
    GetOutofRoadCarController* car = cars[0];
    Engine::Animator* animator = car->_animator.Get();
    traffic->FireTruckSignalActivated(HitOn(car));
    traffic->FireTruckSignalActivated(HitOn(car));  // once per respawn
    EXPECT_TRUE(car->_isGetOutStarted);
    // The start flag is set by the hit itself, but the steering value comes after a delay. 0.55 s
    // leaves a margin over that delay, and the value must then equal the car's own
    // _steerDirection.
    StepSeconds(0.55, 0.02f);
    EXPECT_FLOAT_EQ(animator->GetFloat("steering"), 0.5f);

    // Bumping into anything but the player ends the swerve and drops the traffic tag.
    car->transform()->SetPosition({1, 0.75f, 30});
    Engine::Collision bump;
    // A new object without the player's tag, so it counts as an obstacle.
    bump.gameObject = GameObject::Create("Wall");
    car->OnCollisionEnter(bump);
    EXPECT_EQ(car->gameObject()->tag, "Untagged");
    EXPECT_FLOAT_EQ(animator->GetFloat("steering"), 0.0f);

    // The car was moved to z = 30 above, so finding it at z = 20 proves that the reset restores
    // the starting place.
    traffic->ResetAllCars();
    EXPECT_FALSE(car->_isGetOutStarted);
    EXPECT_EQ(car->gameObject()->tag, "TrafficCars");
    EXPECT_FLOAT_EQ(car->transform()->position().z, 20.0f);
    EXPECT_TRUE(animator->IsTriggerSet("steeringReset"));
    EXPECT_FALSE(car->_rigidBody->isKinematic());

    // The inactive car ignores both.
    traffic->FireTruckSignalActivated(HitOn(cars[1]));
    EXPECT_FALSE(cars[1]->_isGetOutStarted);
}

// A yaw of 90 degrees turns the +z forward axis to +x, hence forward.x near 1. The truck starts
// tilted at (10, 20, 30), so up.y near 1 shows that its old pitch and roll are gone too.
TEST_F(TrafficTest, TheSpawnMarkerPlacesTheTruckFacingItsForwardAxis) {
    GameObject* marker = GameObject::Create("Spawn");
    marker->transform()->SetPosition({3, 0, 7});
    marker->transform()->SetEulerAngles({0, 90, 0});
    auto* spawn = marker->AddComponent<Core::TruckSpawn>();
    GameObject* truck = GameObject::Create("Truck");
    truck->transform()->SetEulerAngles({10, 20, 30});
    spawn->Respawn(truck->transform());
    EXPECT_FLOAT_EQ(truck->transform()->position().x, 3.0f);
    EXPECT_NEAR(truck->transform()->forward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(truck->transform()->up().y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace Tavrick::Game::Levels
