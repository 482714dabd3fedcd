/*
 * Checks two components that turn engine callbacks into events to subscribe to: one reports its
 * object being switched on and off, the other passes on the end of an animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/scene/EventHelpers.h"

using namespace UiTest;

namespace {

class EventHelpersTest : public UiFixture {};

TEST_F(EventHelpersTest, EnableDisableEventsFollowTheObject) {
    Engine::GameObject* go = Engine::GameObject::Create("Events");
    // The object is inactive before the component is added, so the first enable happens only after
    // the handlers are in place.
    go->SetActive(false);
    auto* events = go->AddComponent<Game::Helpers::EnableDisableEvents>();
    std::vector<std::string> seen;
    Engine::Subscription on = events->OnEnabled.Subscribe([&] { seen.push_back("enabled"); });
    Engine::Subscription off = events->OnDisabled.Subscribe([&] { seen.push_back("disabled"); });
    go->SetActive(true);
    go->SetActive(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"enabled", "disabled"}));
}

TEST_F(EventHelpersTest, AnimationCompleteHelperPassesOnlyItsEventWithTheText) {
    Engine::GameObject* go = Engine::GameObject::Create("Animated");
    auto* animator = go->AddComponent<Engine::Animator>();
    auto* helper = go->AddComponent<Tavrick::Game::Helpers::AnimationCompleteEventHelper>();
    std::vector<std::string> keys;
    Engine::Subscription s = helper->OnComplete.Subscribe([&](std::string key) { keys.push_back(key); });
    Step();
    // Only OnAnimationComplete may get through. Both events carry the same text, so a second
    // "intro" in the list would mean that the start was passed on too.
    animator->RaiseEvent("OnAnimationStart", "intro");
    animator->RaiseEvent("OnAnimationComplete", "intro");
    EXPECT_EQ(keys, (std::vector<std::string>{"intro"}));
}

}  // namespace
