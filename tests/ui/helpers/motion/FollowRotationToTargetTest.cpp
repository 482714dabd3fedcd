// Scene, camera, motion and material helper components.

#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "platform/Haptics.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/LoopInt.h"
#include "ui/helpers/ObjectPool.h"
#include "ui/helpers/TapticPlatfrom.h"
#include "ui/helpers/camera/BoundsHelper.h"
#include "ui/helpers/camera/ScreenAdjust.h"
#include "ui/helpers/materials/AnimatedMaterial.h"
#include "ui/helpers/materials/MaterialAnimation.h"
#include "ui/helpers/motion/FollowRotationToTarget.h"
#include "ui/helpers/scene/Activators.h"
#include "ui/helpers/scene/TimedHelpers.h"
#include "ui/helpers/sprites/UISpriteAnimationHelper.h"

using namespace UiTest;
using namespace Tavrick::Components;

namespace {

class HelpersTest : public UiFixture {};

TEST_F(HelpersTest, ActiveByPlatformTable) {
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
        Step();
        EXPECT_EQ(go->activeSelf(), c.staysActive);
    }
}

TEST_F(HelpersTest, SetActiveByTimeActsEvenIfTheObjectWasSwitchedMeanwhile) {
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
    Engine::Time::timeScale = 1;
    EXPECT_TRUE(appear->activeSelf());
    EXPECT_FALSE(vanish->activeSelf());
}

TEST_F(HelpersTest, DestroyByTimeRecyclesAndCountsAfreshWhenReused) {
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
    EXPECT_EQ(ObjectPool::PooledCount(), 1);
    EXPECT_EQ(ObjectPool::Spawn(*prefab, nullptr, {}, Engine::Quaternion::identity()), go);
    StepSeconds(0.4);
    EXPECT_TRUE(go->activeSelf());  // a fresh 0.5 s from the new enable
    StepSeconds(0.2);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(HelpersTest, LoopIntCountsRoundAndRemembers) {
    Game::Helpers::LoopInt loop(0, "loop-key");
    EXPECT_EQ(loop.GetNextValue(3), 0);
    EXPECT_EQ(loop.GetNextValue(3), 1);
    EXPECT_EQ(loop.GetNextValue(3), 2);
    EXPECT_EQ(loop.GetNextValue(3), 0);
    Game::Helpers::LoopInt back(0);
    EXPECT_EQ(back.GetPrevValue(3), 0);
    EXPECT_EQ(back.GetCurrentValue(3), 2);
    EXPECT_EQ(Game::Helpers::LoopInt(0, "loop-key").GetCurrentValue(3), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("loop-key"), 1);
}

TEST_F(HelpersTest, TapticLightPlaysTheSelectionPattern) {
    Platform::Haptics::Calls().clear();
    Tavrick::Game::Helpers::TapticPlatfrom::Light();
    EXPECT_EQ(Platform::Haptics::Calls(), (std::vector<Platform::Haptics::Pattern>{Platform::Haptics::Pattern::Selection}));
}

TEST_F(HelpersTest, ScreenAdjustTable) {
    struct Case {
        int w, h;
        float ppu, size;
    };
    for (const Case& c : {Case{1280, 720, 100, 5.4f}, Case{1024, 768, 75, 7.2f}, Case{2400, 1080, 100, 5.4f}}) {
        Engine::Screen::width = c.w;
        Engine::Screen::height = c.h;
        Engine::GameObject* go = Engine::GameObject::Create("Camera");
        auto* camera = go->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        auto* adjust = go->AddComponent<ScreenAdjust>();
        Step();
        EXPECT_NEAR(adjust->PixelsPerUnit, c.ppu, 1e-3) << c.w;
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3) << c.w;
    }
}

TEST_F(HelpersTest, FollowRotationSettlesWithinTheSnap) {
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    target->transform()->SetRotation(Engine::Quaternion::Euler(0, 20, 0));
    auto* follow = Engine::GameObject::Create("Follower")->AddComponent<FollowRotationToTarget>();
    follow->targetRotation = target->transform();
    StepSeconds(1);
    EXPECT_NEAR(follow->transform()->eulerAngles().y, 0, 1e-3);
    target->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    StepSeconds(2);
    float y = follow->transform()->eulerAngles().y;
    EXPECT_GE(y, 60 - 1e-2);
    EXPECT_LE(y, 90 + 1e-2);
}

TEST_F(HelpersTest, BoundsOffsetsApplyToTheFirstMeasure) {
    auto* bounds = Engine::GameObject::Create("Box")->AddComponent<BoundsHelper>();
    bounds->aabb = Engine::Bounds({0, 0, 0}, {2, 2, 2});
    bounds->_size = {1, 0, 0};
    bounds->Setup();
    bounds->Setup();
    EXPECT_FLOAT_EQ(bounds->Width(), 3);
    EXPECT_FLOAT_EQ(bounds->Height(), 2);
}

TEST_F(HelpersTest, MaterialHelpersWithoutAnImageChangeNothing) {
    Engine::GameObject* go = UiChildWith("Glow");
    auto* image = go->AddComponent<Engine::Image>();
    auto* noTarget = go->AddComponent<AnimatedMaterial>();
    noTarget->MaterialProperty = "_Shift";
    auto* sweep = go->AddComponent<MaterialAnimation>();
    sweep->MaterialProperties = {"_Sweep"};
    StepSeconds(0.5);
    EXPECT_EQ(image->material(), Engine::Graphic::defaultGraphicMaterial());
    EXPECT_EQ(Engine::Graphic::defaultGraphicMaterial()->GetFloat("_Shift"), 0.0f);

    auto* animated = UiChildWith("Lit")->AddComponent<AnimatedMaterial>();
    auto* litImage = animated->gameObject()->AddComponent<Engine::Image>();
    animated->targetImage = litImage;
    animated->MaterialProperty = "_Shift";
    StepSeconds(0.5);
    EXPECT_NE(litImage->material(), Engine::Graphic::defaultGraphicMaterial());
    EXPECT_GT(litImage->material()->GetFloat("_Shift"), 0.0f);
    EXPECT_EQ(Engine::Graphic::defaultGraphicMaterial()->GetFloat("_Shift"), 0.0f);
}

TEST_F(HelpersTest, SpriteAnimationWithoutFramesEndsAtOnce) {
    Engine::GameObject* go = UiChildWith("Anim");
    auto* image = go->AddComponent<Engine::Image>();
    auto* anim = go->AddComponent<Game::Helpers::UISpriteAnimationHelper>();
    anim->_loop = true;
    StepFrames(5);
    EXPECT_EQ(image->overrideSprite(), nullptr);
    Engine::Sprite a("a", {0, 0, 1, 1}), b("b", {0, 0, 1, 1});
    anim->_frames = {&a, &b};
    anim->_delay = 0.1f;
    anim->StartAnimation();
    StepSeconds(0.15);
    EXPECT_EQ(image->overrideSprite(), &a);
    StepSeconds(0.1);
    EXPECT_EQ(image->overrideSprite(), &b);
    StepSeconds(0.1);
    EXPECT_EQ(image->overrideSprite(), &a);  // loops
}

}  // namespace
