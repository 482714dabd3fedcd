// Activators (platform, start, awake, particles).

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/scene/Activators.h"

using namespace UiTest;
using namespace Tavrick::Components;

namespace {

class ActivatorsTest : public UiFixture {};

// The object stays active exactly when "the current platform is listed" equals activateOnListed.
// An empty list counts as not listed, so it switches the object off for true and keeps it for
// false. The last two rows rely on the platform being Android during the tests.
TEST_F(ActivatorsTest, ActiveByPlatformTable) {
    struct Case {
        bool activateOnListed;
        std::vector<Engine::RuntimePlatform> platforms;
        bool staysActive;
    };
    const Case cases[] = {
        {true, {}, false},
        {false, {}, true},
        {true, {Engine::RuntimePlatform::Android}, true},
        {false, {Engine::RuntimePlatform::Android}, false},
    };
    for (const Case& c : cases) {
        Engine::GameObject* go = Engine::GameObject::Create("Platform");
        auto* component = go->AddComponent<ActiveByPlatform>();
        component->activateOnThisPlatforms = c.activateOnListed;
        component->platforms = c.platforms;
        // The component decides during this step, after both fields have been set.
        Step();
        EXPECT_EQ(go->activeSelf(), c.staysActive);
    }
}

}  // namespace
