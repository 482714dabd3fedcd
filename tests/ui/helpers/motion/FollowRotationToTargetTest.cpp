/*
 * Checks a follower that turns towards its target only while the angle between them is large
 * enough, and so may come to rest short of it.
 */
#include <gtest/gtest.h>

#include "tests/ui/UiFixture.h"
#include "ui/helpers/motion/FollowRotationToTarget.h"

using namespace UiTest;
using namespace Tavrick::Components;

namespace {

class FollowRotationToTargetTest : public UiFixture {};

TEST_F(FollowRotationToTargetTest, FollowRotationSettlesWithinTheSnap) {
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    target->transform()->SetRotation(Engine::Quaternion::Euler(0, 20, 0));
    auto* follow = Engine::GameObject::Create("Follower")->AddComponent<FollowRotationToTarget>();
    follow->targetRotation = target->transform();
    StepSeconds(1);
    // 20 degrees is within the snap, so the follower does not move at all.
    EXPECT_NEAR(follow->transform()->eulerAngles().y, 0, 1e-3);
    target->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    StepSeconds(2);
    float y = follow->transform()->eulerAngles().y;
    // From 90 degrees the follower may stop up to 30 short, which allows 60 to 90.
    EXPECT_GE(y, 60 - 1e-2);
    EXPECT_LE(y, 90 + 1e-2);
}

}  // namespace
