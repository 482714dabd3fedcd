// The pool of template copies: an object is pooled only under the template it was made from.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/ObjectPool.h"

using namespace UiTest;
using Tavrick::Components::ObjectPool;

namespace {

class ObjectPoolTest : public UiFixture {};

TEST_F(ObjectPoolTest, AnObjectThePoolDidNotMakeIsNeverPooledEvenAtTheAddressOfOneItMade) {
    auto prefab = std::make_unique<Engine::Prefab>("Spark", [](Engine::GameObject&) {});
    // The allocator of an optimised build hands a freed object's memory to the next object of
    // its size; each round gives it that chance.
    for (int round = 0; round < 16; ++round) {
        Engine::GameObject* made = ObjectPool::Spawn(*prefab, nullptr, {}, Engine::Quaternion::identity());
        ASSERT_NE(made, nullptr);
        Engine::DestroyImmediate(made);
        Engine::GameObject* stranger = Engine::GameObject::Create("Stranger");
        const int strangerId = stranger->GetInstanceID();
        ObjectPool::Return(stranger);
        EXPECT_EQ(ObjectPool::PooledCount(), 0) << "round " << round;
        Step();
        for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            EXPECT_NE(root->GetInstanceID(), strangerId) << "the stranger is destroyed, round " << round;
    }
    // What the pool made comes back from it.
    Engine::GameObject* made = ObjectPool::Spawn(*prefab, nullptr, {}, Engine::Quaternion::identity());
    const int madeId = made->GetInstanceID();
    ObjectPool::Return(made);
    EXPECT_EQ(ObjectPool::PooledCount(), 1);
    EXPECT_EQ(ObjectPool::Spawn(*prefab, nullptr, {}, Engine::Quaternion::identity())->GetInstanceID(), madeId);
}

}  // namespace
