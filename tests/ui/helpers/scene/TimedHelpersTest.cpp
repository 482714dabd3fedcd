// The *ByTime components.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/ObjectPool.h"
#include "ui/helpers/scene/TimedHelpers.h"

using namespace UiTest;
using namespace Tavrick::Components;

namespace {

class TimedHelpersTest : public UiFixture {};

// With the default setting the object is first switched off and then appears after the delay, so
// the wait has to go on while its own object is inactive. For the other object, switching it off
// and on meanwhile neither cancels nor restarts the wait: it still vanishes on time.
TEST_F(TimedHelpersTest, SetActiveByTimeActsEvenIfTheObjectWasSwitchedMeanwhile) {
    Engine::GameObject* appear = Engine::GameObject::Create("Appear");
    appear->AddComponent<SetActiveByTime>()->_activateDelay = 0.5f;
    Engine::GameObject* vanish = Engine::GameObject::Create("Vanish");
    auto* v = vanish->AddComponent<SetActiveByTime>();
    v->_setActive = false;
    v->_activateDelay = 0.5f;
    Step();
    EXPECT_FALSE(appear->activeSelf());
    vanish->SetActive(false);
    vanish->SetActive(true);
    Engine::Time::timeScale = 0;  // unscaled by default
    StepSeconds(0.6);
    // The time scale is global, so it is set back for whatever runs next.
    Engine::Time::timeScale = 1;
    EXPECT_TRUE(appear->activeSelf());
    EXPECT_FALSE(vanish->activeSelf());
}

TEST_F(TimedHelpersTest, DestroyByTimeRecyclesAndCountsAfreshWhenReused) {
    auto prefab = std::make_unique<Engine::Prefab>("Spark", [](Engine::GameObject& root) {
        auto* d = root.AddComponent<DestroyByTime>();
        d->lifetime = 0.5f;
        d->isRecycle = true;
    });
    Engine::GameObject* go = ObjectPool::Spawn(*prefab, nullptr, {}, Engine::Quaternion::identity());
    int removed = 0;
    Engine::Subscription s = go->GetComponent<DestroyByTime>()->DestroyEvent.Subscribe([&](Engine::GameObject*) { ++removed; });
    StepSeconds(0.6);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(removed, 1);
    // With isRecycle the object goes back to the pool instead of being destroyed, and DestroyEvent
    // is still raised once.
    EXPECT_EQ(ObjectPool::PooledCount(), 1);
    EXPECT_EQ(ObjectPool::Spawn(*prefab, nullptr, {}, Engine::Quaternion::identity()), go);
    // The object has now been active for 1.0 s over both uses. A timer that carried on from the
    // first use would have removed it already.
    StepSeconds(0.4);
    EXPECT_TRUE(go->activeSelf());  // a fresh 0.5 s from the new enable
    StepSeconds(0.2);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
