#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsHarness.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelCollider.h"

namespace Engine {
namespace {

// A 1000 kg body on four wheels (front pair at z = +1.5), its box well above the ground so
// only the springs hold it up.
class WheelColliderTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        scene.Ground();
        auto* go = GameObject::Create("Car");
        go->transform()->SetPosition({0, 0.75f, 0});
        auto* box = GameObject::Create("Box", go->transform());
        box->transform()->SetLocalPosition({0, 1.0f, 0});
        box->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
        body = go->AddComponent<Rigidbody>();
        body->SetMass(1000);
        const Vector3 places[] = {{-0.8f, 0, 1.5f}, {0.8f, 0, 1.5f}, {-0.8f, 0, -1.5f}, {0.8f, 0, -1.5f}};
        for (int i = 0; i < 4; ++i) {
            auto* w = GameObject::Create("Wheel", go->transform());
            w->transform()->SetLocalPosition(places[i]);
            wheels[i] = w->AddComponent<WheelCollider>();
        }
        Steps(100);  // settle on the springs
    }
    float Forward() const { return Vector3::Dot(body->velocity(), body->transform()->forward()); }
    void Front(float motor, float steer) {
        for (int i = 0; i < 2; ++i) {
            wheels[i]->motorTorque = motor;
            wheels[i]->steerAngle = steer;
        }
    }

    Rigidbody* body = nullptr;
    WheelCollider* wheels[4] = {};
};

TEST_F(WheelColliderTest, SpringsHoldTheBodyUpOnTheGround) {
    for (WheelCollider* w : wheels) EXPECT_TRUE(w->isGrounded());
    const float y = body->transform()->position().y;
    // Static load 2452.5 N per wheel on 35000 N/m: 0.07 m below full reach (0.8 m).
    EXPECT_NEAR(y, 0.8f - 1000 * 9.81f / 4 / 35000, 0.02f);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.05f);
    body->transform()->SetPosition({0, 5, 0});  // lifted off: nothing in reach
    Steps(1);
    EXPECT_FALSE(wheels[0]->isGrounded());
}

TEST_F(WheelColliderTest, MotorTorqueDrivesAndBrakeTorqueStops) {
    Front(1000, 0);  // 2000 N per wheel over 0.5 m: 4 m/s^2 for the body
    Steps(100);
    EXPECT_NEAR(Forward(), 8.0f, 0.4f);
    EXPECT_NEAR(body->transform()->position().x, 0.0f, 0.05f);
    Front(0, 0);
    for (WheelCollider* w : wheels) w->brakeTorque = 2000;  // 16 m/s^2 together
    Steps(40);
    EXPECT_NEAR(Forward(), 0.0f, 0.05f);  // held at rest, never pushed backwards
    Steps(20);
    EXPECT_NEAR(Forward(), 0.0f, 0.05f);
}

TEST_F(WheelColliderTest, SteeringAngleTurnsTheWayItPoints) {
    for (float steer : {20.0f, -20.0f}) {
        body->transform()->SetPositionAndRotation({0, body->transform()->position().y, 0},
                                                  Quaternion::identity());
        body->SetVelocity({});
        body->SetAngularVelocity({});
        Front(1000, 0);
        Steps(50);
        Front(300, steer);
        Steps(50);
        const Vector3 heading = body->transform()->forward();
        EXPECT_GT(heading.x * steer, 0.1f * std::fabs(steer)) << steer;  // positive turns right
        EXPECT_GT(body->transform()->position().x * steer, 0.0f) << steer;
    }
}

TEST_F(WheelColliderTest, KinematicBodyIsLeftAlone) {
    body->SetIsKinematic(true);
    Front(1000, 20);
    const Vector3 before = body->transform()->position();
    Steps(20);
    EXPECT_FALSE(wheels[0]->isGrounded());
    EXPECT_NEAR(Vector3::Distance(before, body->transform()->position()), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace Engine
