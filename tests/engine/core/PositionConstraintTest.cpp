/*
 * Places a constrained object next to two possible sources, runs whole engine frames and checks
 * where the object ends up. The fixture puts the follower at (5, 5, 5), a at the origin and b at
 * (4, 0, 8). Each test sets up sources on the constraint, and those that look at movement call
 * Step or StepFrames before they read the position, since the constraint acts during a frame and
 * not when a field is set.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/PositionConstraint.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

// Moves its object one unit along x every frame, as a truck driving in would.
class Mover : public Behaviour {
public:
    void Update() override { transform()->SetPosition(transform()->position() + Vector3(1, 0, 0)); }
};

class PositionConstraintTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        follower = GameObject::Create("Splash");
        follower->transform()->SetPosition({5, 5, 5});
        constraint = follower->AddComponent<PositionConstraint>();
        a = GameObject::Create("A")->transform();
        b = GameObject::Create("B")->transform();
        a->SetPosition({0, 0, 0});
        b->SetPosition({4, 0, 8});
    }
    Vector3 At() const { return follower->transform()->position(); }

    GameObject* follower = nullptr;
    PositionConstraint* constraint = nullptr;
    Transform* a = nullptr;
    Transform* b = nullptr;
};

TEST_F(PositionConstraintTest, FollowsTheWeightedMeanOnlyWhileActive) {
    EXPECT_EQ(constraint->AddSource({a, 1.0f}), 0);
    EXPECT_EQ(constraint->AddSource({b, 3.0f}), 1);
    Step();
    EXPECT_EQ(At(), Vector3(5, 5, 5));  // not active yet

    constraint->constraintActive = true;
    constraint->translationOffset = {0, 1, 0};
    Step();
    // Weights 1 and 3 give (0*1 + 4*3) / 4 = 3 on x and (0*1 + 8*3) / 4 = 6 on z; the offset then
    // adds 1 on y.
    EXPECT_EQ(At(), Vector3(3, 1, 6));

    constraint->weight = 0.5f;  // halfway from the rest point
    Step();
    // Half of (3, 1, 6), so the rest point is the origin and not the (5, 5, 5) the follower was
    // placed at.
    EXPECT_EQ(At(), Vector3(1.5f, 0.5f, 3));
}

TEST_F(PositionConstraintTest, FollowsAMoveMadeInTheSameFrame) {
    constraint->AddSource({a, 1.0f});
    constraint->constraintActive = true;
    // The follower must read a after this update has run: a constraint evaluated before it would
    // end one unit behind, at x = 2.
    a->gameObject()->AddComponent<Mover>();
    StepFrames(3);
    EXPECT_EQ(At(), Vector3(3, 0, 0));
    EXPECT_EQ(At(), a->position());
}

TEST_F(PositionConstraintTest, RemovedDeadAndUnweightedSourcesPullNowhere) {
    constraint->constraintActive = true;
    constraint->AddSource({a, 0.0f});
    const int bIndex = constraint->AddSource({b, 1.0f});
    constraint->RemoveSource(bIndex);
    EXPECT_EQ(constraint->sourceCount(), 1);
    Step();
    EXPECT_EQ(At(), Vector3(5, 5, 5));  // only a zero weight left: stays

    // The mean divides by the total weight, so a single source of weight 2 gives b's own position,
    // not twice it.
    constraint->SetSource(0, {b, 2.0f});
    Step();
    EXPECT_EQ(At(), b->position());
    DestroyImmediate(b->gameObject());
    // Moved by hand so that a pull to the dead source's last position or to the rest point would
    // show.
    follower->transform()->SetPosition({1, 2, 3});
    Step();
    EXPECT_EQ(At(), Vector3(1, 2, 3));  // its source is gone: stays
}

TEST_F(PositionConstraintTest, AnIndexOutsideTheSourcesIsLoggedAndChangesNothing) {
    constraint->AddSource({a, 1.0f});
    constraint->RemoveSource(1);
    constraint->RemoveSource(-1);
    constraint->SetSource(3, {b, 1.0f});
    // A read outside the list still returns a source, one whose transform is null.
    EXPECT_EQ(constraint->GetSource(7).sourceTransform.Get(), nullptr);
    EXPECT_EQ(constraint->sourceCount(), 1);
    EXPECT_EQ(constraint->GetSource(0).sourceTransform.Get(), a);
    EXPECT_TRUE(logs.Has(LogType::Warning, "PositionConstraint: RemoveSource index 1 outside 0..0"));
    EXPECT_TRUE(logs.Has(LogType::Warning, "PositionConstraint: GetSource index 7 outside 0..0"));
}

}  // namespace
}  // namespace Engine
