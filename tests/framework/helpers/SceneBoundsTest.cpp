/*
 * Builds small scenes and checks the bounds helpers, the tag-filtered trigger, the image helpers
 * and the UI snap against them. The bounds tests place box colliders through a shared fixture
 * helper and compare edges with a small tolerance, since the values are floats. Where a component
 * does its work in engine callbacks, the test runs frames before it looks at the result. Expected
 * edges follow from a box reaching half its size to either side of its centre.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/EngineExtensions.h"
#include "framework/helpers/ImageClickThreshould.h"
#include "framework/helpers/SnapUIToWorldTargetHelper.h"
#include "framework/helpers/TriggerHelper.h"

using Engine::GameObject;
using Engine::Vector3;

class SceneBoundsTest : public Engine::EngineTest {
protected:
    // Makes a one-collider object; a null parent gives a root object. The position is set after
    // parenting and counts in world space: the hand below sits under a holder at x = 3 and is
    // still expected at x = 20.
    GameObject* Box(GameObject* parent, Vector3 position, Vector3 size) {
        GameObject* go = GameObject::Create("Box", parent ? parent->transform() : nullptr);
        go->transform()->SetPosition(position);
        go->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return go;
    }
};

TEST_F(SceneBoundsTest, CalculatedBoundsStartFromTheFirstBox) {
    GameObject* holder = GameObject::Create("Holder");
    // The boxes span 10 to 11 and 11 to 12, so their union is 10 to 12. A union begun from an
    // empty box at the origin would put min x at 0 instead.
    Box(holder, {10.5f, 0, 0}, {1, 1, 1});
    Box(holder, {11.5f, 0, 0}, {1, 1, 1});
    const Engine::Bounds box = EngineExtensions::GetCalculatedBounds(holder->transform());
    // From x = 10 to x = 12: the world origin is not pulled in.
    EXPECT_NEAR(box.min().x, 10, 1e-4);
    EXPECT_NEAR(box.max().x, 12, 1e-4);
    EXPECT_NEAR(box.min().y, -0.5f, 1e-4);

    // Inactive descendants do not count.
    GameObject* far = Box(holder, {100, 0, 0}, {1, 1, 1});
    // Were this box counted, max x would be 100.5 instead of 12.
    far->SetActive(false);
    EXPECT_NEAR(EngineExtensions::GetCalculatedBounds(holder->transform()).max().x, 12, 1e-4);
}

TEST_F(SceneBoundsTest, CalculatedBoundsFallBackToRenderersThenToNothing) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* drawn = GameObject::Create("Drawn", holder->transform());
    drawn->transform()->SetPosition({5, 5, 0});
    // With no collider below the holder the renderer's size is used: 5 - 1 = 4 on the left and 5 +
    // 1 = 6 at the top.
    drawn->AddComponent<Engine::SpriteRenderer>()->size = {2, 2};
    const Engine::Bounds box = EngineExtensions::GetCalculatedBounds(holder->transform());
    EXPECT_NEAR(box.min().x, 4, 1e-4);
    EXPECT_NEAR(box.max().y, 6, 1e-4);

    // With neither colliders nor renderers the result is a zero-sized box at zero.
    const Engine::Bounds none =
        EngineExtensions::GetCalculatedBounds(GameObject::Create("Empty")->transform());
    EXPECT_EQ(none.center, Vector3::zero());
    EXPECT_EQ(none.size(), Vector3::zero());
}

TEST_F(SceneBoundsTest, GetBoundsPrefersTheOwnColliderAndFindsChildrenByPath) {
    GameObject* holder = Box(nullptr, {3, 0, 0}, {2, 2, 2});
    holder->AddComponent<Engine::SpriteRenderer>();
    GameObject* arm = GameObject::Create("Arm", holder->transform());
    GameObject* hand = Box(arm, {20, 0, 0}, {1, 1, 1});
    // The fixture helper names its objects "Box", so the path lookup needs this rename.
    hand->name = "Hand";

    // The child's box is left out: joined with it the span would be 2 to 20.5, with its centre at
    // 11.25 rather than 3.
    EXPECT_NEAR(EngineExtensions::GetBounds(holder->transform()).center.x, 3, 1e-4);
    EXPECT_NEAR(EngineExtensions::GetBounds(holder->transform(), "Arm/Hand").center.x, 20, 1e-4);
    // A path that leads nowhere falls back to the bounds of the transform passed in.
    EXPECT_NEAR(EngineExtensions::GetBounds(holder->transform(), "Arm/Missing").center.x, 3, 1e-4);

    // The arm has no collider or renderer of its own, and its child's box is not used in their
    // place. The fallback is a unit box from 0 to 1 on each axis, unlike the zero box of
    // GetCalculatedBounds.
    const Engine::Bounds bare = EngineExtensions::GetBounds(arm->transform());
    EXPECT_EQ(bare.center, Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(bare.size(), Vector3::one());
}

TEST_F(SceneBoundsTest, TriggerHelperReportsOnlyTheCheckedTag) {
    GameObject* zone = GameObject::Create("Zone");
    auto* trigger = zone->AddComponent<Engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    auto* helper = zone->AddComponent<Tavrick::Helpers::TriggerHelper>();
    helper->checkTag = "Player";
    std::vector<std::pair<GameObject*, GameObject*>> entered;
    // The handler writes into a local vector declared before the subscription, so the vector is
    // destroyed after it.
    auto sub = helper->OnEnter.Subscribe(
        [&](GameObject* other, GameObject* own) { entered.emplace_back(other, own); });

    GameObject* stranger = Box(nullptr, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    // Both visitors get the same box, place and body, which leaves the tag as the only difference
    // between them.
    stranger->AddComponent<Engine::Rigidbody>();
    StepFrames(3);
    EXPECT_TRUE(entered.empty());

    GameObject* player = Box(nullptr, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    player->tag = "Player";
    player->AddComponent<Engine::Rigidbody>();
    StepFrames(3);
    // An assert, because the lines below index the first entry. A count of one also shows that the
    // stranger, still inside the zone, was not reported late.
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].first, player);
    EXPECT_EQ(entered[0].second, zone);
}

TEST_F(SceneBoundsTest, ImageAlphaAndClickThreshold) {
    GameObject* go = GameObject::Create("Icon");
    auto* image = go->AddComponent<Engine::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    EngineExtensions::SetAlpha(image, 0.25f);
    EXPECT_EQ(image->color(), Engine::Color(0.2f, 0.4f, 0.6f, 0.25f));

    go->AddComponent<Tavrick::Helplers::ImageClickThreshould>()->alphaHitTestMinimumThreshold = 0.5f;
    // The same component on an object without an Image has to log an error that names the object.
    GameObject::Create("Bare")->AddComponent<Tavrick::Helplers::ImageClickThreshould>();
    Step();
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.5f);
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "ImageClickThreshould: no Image on Bare")) << logs.Dump();
}

TEST_F(SceneBoundsTest, SnapPlacesTheRectangleOverTheTarget) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    camObject->AddComponent<Engine::Camera>();
    GameObject* target = GameObject::Create("Fire");
    // Straight ahead of a camera left at its default place, so it projects to the middle of the
    // screen.
    target->transform()->SetPosition({0, 0, 10});

    GameObject* canvasObject = GameObject::Create<Engine::RectTransform>("Canvas");
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    Engine::Canvas::ForceUpdateCanvases();
    GameObject* marker = GameObject::Create<Engine::RectTransform>("Marker", canvasObject->transform());
    // The cast is not checked at run time; it holds because the marker was created with a
    // RectTransform.
    auto* rect = static_cast<Engine::RectTransform*>(marker->transform());
    // An offset far from the expected zero, so a marker that was never moved fails the test.
    rect->SetAnchoredPosition({123, 456});

    auto* snap = marker->AddComponent<Tavrick::Helpers::SnapUIToWorldTargetHelper>();
    snap->_target = target->transform();
    snap->_uiCanvas = canvas;
    Step();
    // Straight ahead of the camera is the middle of the screen, where the centred anchors are.
    EXPECT_NEAR(rect->anchoredPosition().x, 0, 1e-2);
    EXPECT_NEAR(rect->anchoredPosition().y, 0, 1e-2);

    // Without a target nothing moves.
    rect->SetAnchoredPosition({5, 5});
    snap->_target = nullptr;
    snap->SetUIToTarget();
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(5, 5));
}
