/*
 * Checks a frame animation that writes to the image's override sprite, first without frames and
 * then with two.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/sprites/UISpriteAnimationHelper.h"

using namespace UiTest;

namespace {

class UISpriteAnimationHelperTest : public UiFixture {};

TEST_F(UISpriteAnimationHelperTest, SpriteAnimationWithoutFramesEndsAtOnce) {
    Engine::GameObject* go = UiChildWith("Anim");
    auto* image = go->AddComponent<Engine::Image>();
    auto* anim = go->AddComponent<Game::Helpers::UISpriteAnimationHelper>();
    // Looping over an empty list must end the run instead of spinning, and must leave a later
    // StartAnimation working.
    anim->_loop = true;
    StepFrames(5);
    EXPECT_EQ(image->overrideSprite(), nullptr);
    Engine::Sprite a("a", {0, 0, 1, 1}), b("b", {0, 0, 1, 1});
    anim->_frames = {&a, &b};
    anim->_delay = 0.1f;
    anim->StartAnimation();
    // The first frame appears after one delay: a from 0.1 s, b from 0.2 s, a again from 0.3 s. The
    // checks fall in between, at 0.15, 0.25 and 0.35 s.
    StepSeconds(0.15);
    EXPECT_EQ(image->overrideSprite(), &a);
    StepSeconds(0.1);
    EXPECT_EQ(image->overrideSprite(), &b);
    StepSeconds(0.1);
    EXPECT_EQ(image->overrideSprite(), &a);  // loops
}

}  // namespace
