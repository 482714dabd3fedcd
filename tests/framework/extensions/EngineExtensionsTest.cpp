/*
 * Checks helpers around scene objects: layer masks and box sizes, removing, tagging and searching
 * children, adding children at the world origin, fitting a camera, and wrapping lists in JSON.
 * Tests that build a hierarchy use the engine fixture, since ordinary destruction takes effect
 * only when a frame is stepped; plain calculations do without it. The hierarchies are laid out so
 * that a different search order or starting point would give a different answer.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "framework/extensions/CameraExtensions.h"
#include "framework/extensions/ComponentExtension.h"
#include "framework/extensions/EngineExtensions.h"
#include "framework/extensions/GameObjectExtension.h"
#include "framework/extensions/JsonUtilityArray.h"
#include "framework/helpers/TagChildsFinder.h"

using Engine::GameObject;
using Engine::Vector3;

class EngineExtensionsTest : public Engine::EngineTest {
protected:
    // A null parent creates a top-level object, so the same helper builds whole hierarchies.
    GameObject* Child(GameObject* parent, const char* name) {
        return GameObject::Create(name, parent ? parent->transform() : nullptr);
    }
};

TEST(EngineExtensions, LayerMasks) {
    struct Case {
        int mask;
        int layer;
    };
    // The highest set bit is the layer: bits 3 and 8 together give 8. A mask of 0 has no layer,
    // and a mask with the sign bit set is negative as an int; both give -1.
    const Case highest[] = {{1 << 8, 8}, {(1 << 3) | (1 << 8), 8}, {1, 0}, {0, -1}, {INT_MIN, -1}, {-1, -1}};
    for (const auto& c : highest) EXPECT_EQ(EngineExtensions::LayerMaskToLayer(c.mask), c.layer) << c.mask;

    EXPECT_TRUE(EngineExtensions::IsInLayerMask(1 << 1, 33));  // layer taken modulo 32
    EXPECT_TRUE(EngineExtensions::IsInLayerMask(1 << 1, 1));
    EXPECT_FALSE(EngineExtensions::IsInLayerMask(1 << 2, 33));
    EXPECT_TRUE(EngineExtensions::IsInLayerMask(INT_MIN, 31));
    // Taken modulo 32, -1 becomes 31, and bit 31 alone is INT_MIN.
    EXPECT_TRUE(EngineExtensions::IsInLayerMask(INT_MIN, -1));

    // The y size is negative on purpose of the check below: Height answers 3, the size without its
    // sign, and the largest axis is z with 4.
    const Engine::Bounds box(Vector3(1, 1, 1), Vector3(2, -3, 4));
    EXPECT_FLOAT_EQ(EngineExtensions::GetMaxAxisSize(box), 4);
    EXPECT_FLOAT_EQ(EngineExtensions::Height(box), 3);
    EXPECT_FLOAT_EQ(EngineExtensions::Width(box), 2);
}

TEST_F(EngineExtensionsTest, DestroyChildrenKeepsTheExcludedOnes) {
    GameObject* holder = Child(nullptr, "Holder");
    GameObject* a = Child(holder, "A");
    GameObject* keep = Child(holder, "Keep");
    Child(a, "Grandchild");
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show.
    Engine::Ref<GameObject> refA(a), refKeep(keep);

    std::vector<GameObject*> exclude{keep};
    EngineExtensions::DestroyChildren(holder->transform(), exclude);
    EXPECT_TRUE(refA);  // at the end of the frame
    Step();
    EXPECT_FALSE(refA);
    EXPECT_TRUE(refKeep);
    EXPECT_EQ(holder->transform()->childCount(), 1);

    Child(holder, "B");
    // Takes effect before it returns, so no Step is needed. No exclusions are passed this time,
    // and Keep goes as well.
    EngineExtensions::DestroyChildrenImmediate(holder->transform());
    EXPECT_FALSE(refKeep);
    EXPECT_EQ(holder->transform()->childCount(), 0);
}

TEST_F(EngineExtensionsTest, SetLayerRecursivelyAndTaggedChildren) {
    GameObject* root = Child(nullptr, "Root");
    GameObject* a = Child(root, "A");
    GameObject* a1 = Child(a, "A1");
    GameObject* b = Child(root, "B");
    GameObject* b1 = Child(b, "B1");
    // B is left without the tag while its child B1 has it, so the search has to go on below
    // objects that do not match.
    root->tag = a->tag = a1->tag = b1->tag = "Fire";

    EngineExtensions::SetLayerRecursively(root, 9);
    for (GameObject* go : {root, a, a1, b, b1}) EXPECT_EQ(go->layer, 9) << go->name;

    const auto found = Tavrick::Utils::TagChildsFinder::Find(root, "Fire");
    EXPECT_EQ(found, (std::vector<GameObject*>{a, a1, b1}));  // pre-order, root itself excluded
    EXPECT_EQ(Tavrick::Utils::TagChildsFinder::list, found);
}

namespace {
struct Marker : Engine::Behaviour {};
}  // namespace

TEST_F(EngineExtensionsTest, RecursiveSearchesWalkTheirOwnWay) {
    // Root -> Deep -> DeepChild (marker), Root -> Shallow (marker): breadth first finds Shallow.
    GameObject* root = Child(nullptr, "Root");
    // Deep is created before Shallow, so a depth-first search would come to the marker of
    // DeepChild first. The expected answer tells the two orders apart.
    GameObject* deep = Child(root, "Deep");
    GameObject* deepChild = Child(deep, "DeepChild");
    GameObject* shallow = Child(root, "Shallow");
    auto* deepMarker = deepChild->AddComponent<Marker>();
    auto* shallowMarker = shallow->AddComponent<Marker>();
    shallow->SetActive(false);  // inactive objects are searched too

    EXPECT_EQ(ComponentExtension::GetComponentInChildrenRecursive<Marker>(root->transform()), shallowMarker);
    EXPECT_TRUE(
        logs.Has(Engine::LogType::Warning,
                 "GetComponentInChildrenRecursive may decrease perfomance! Only for use inEditor mode."));

    // Parent searches start at the parent.
    auto* ownMarker = root->AddComponent<Marker>();
    auto* second = root->AddComponent<Marker>();
    // Root carries both markers itself but has no parent, so the search finds nothing.
    EXPECT_EQ(ComponentExtension::GetComponentInParentRecursive<Marker>(root->transform()), nullptr);
    // Starting from the marker on DeepChild, the search passes Deep, which has none, and ends at
    // Root. The marker it started from is not returned.
    EXPECT_EQ(ComponentExtension::GetComponentInParentRecursive<Marker>(deepMarker), ownMarker);
    EXPECT_EQ(ComponentExtension::GetComponentsInParentRecursive<Marker>(deepMarker),
              (std::vector<Marker*>{ownMarker, second}));
    EXPECT_TRUE(ComponentExtension::GetComponentsInParentRecursive<Marker>(root->transform()).empty());
}

TEST_F(EngineExtensionsTest, AddChildPlacesAtTheWorldOrigin) {
    GameObject* holder = Child(nullptr, "Holder");
    // The holder is moved, scaled and turned so that a child with a local position of zero would
    // end up at (5, 0, 0) and fail the checks on the world position.
    holder->transform()->SetPosition({5, 0, 0});
    holder->transform()->SetLocalScale({2, 2, 2});
    holder->transform()->SetEulerAngles({0, 90, 0});

    GameObject* plain = GameObjectExtension::AddChild(holder->transform(), std::string("Plain"));
    EXPECT_EQ(plain->transform()->parent(), holder->transform());
    EXPECT_EQ(plain->transform()->position(), Vector3::zero());

    GameObject* fresh = GameObjectExtension::AddNewChild(holder->transform(), "Fresh");
    EXPECT_EQ(fresh->transform()->position(), Vector3::zero());
    // Rotation is compared in world space, so the holder's quarter turn has to be undone. Scale is
    // compared in local space, where the holder's factor of 2 plays no part.
    EXPECT_EQ(fresh->transform()->rotation(), Engine::Quaternion::identity());
    EXPECT_EQ(fresh->transform()->localScale(), Vector3::one());

    Engine::Prefab prefab("Item", [](GameObject& root) {
        // The prefab places its own root away from the origin, and AddChild has to override that.
        root.transform()->SetPosition({7, 7, 7});
        root.AddComponent<Marker>();
    });
    Marker* marker = ComponentExtension::AddChild<Marker>(holder->transform(), prefab);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->parent(), holder->transform());
    EXPECT_EQ(marker->transform()->position(), Vector3::zero());
    // The prefab has no camera, so the result is null and has to be checked by the caller.
    EXPECT_EQ(ComponentExtension::AddChild<Engine::Camera>(holder->transform(), prefab), nullptr);
}

TEST_F(EngineExtensionsTest, CameraFitsABoxAlongItsBackwardDirection) {
    auto* camera = Child(nullptr, "Camera")->AddComponent<Engine::Camera>();
    camera->fieldOfView = 90.0f;
    const Engine::Bounds box(Vector3(100, 0, 0), Vector3(2, 4, 1));
    CameraExtensions::FitPerspective(*camera, 1.0f, box);
    // s = 4: 4 / 2 + 4 x 1 / (2 tan 45) = 4, backwards from the origin; the centre is ignored.
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, -4));

    // The height at distance 10 with a field of view of 90 degrees is 2 x 10 x tan 45 = 20.
    // Passing true makes the function work it out anew.
    const Engine::Vector2 frustum = CameraExtensions::CalculateFrustum(*camera, 10.0f, true);
    EXPECT_NEAR(frustum.y, 20.0f, 1e-3);
    camera->fieldOfView = 30.0f;
    // With false the stored size comes back although both angle and distance have changed; a new
    // calculation would give a height of about 0.54. After changing the camera, pass true.
    EXPECT_EQ(CameraExtensions::CalculateFrustum(*camera, 1.0f, false), frustum);  // the cache
}

TEST(JsonUtilityArray, WrapsListsInItems) {
    using Tavrick::Utils::JsonUtilityArray;
    EXPECT_EQ(JsonUtilityArray::ToJsonArray(std::vector<int>{1, 2}), R"({"Items":[1,2]})");
    EXPECT_EQ(JsonUtilityArray::FromJsonArray<std::string>(R"({"Items":["a","b"]})"),
              (std::vector<std::string>{"a", "b"}));
    Engine::LogCapture logs;
    // A bare list and an item of the wrong type both give an empty vector and one error each. The
    // result alone does not tell a failed read from an empty list.
    EXPECT_TRUE(JsonUtilityArray::FromJsonArray<int>("[1,2]").empty());
    EXPECT_TRUE(JsonUtilityArray::FromJsonArray<int>(R"({"Items":["x"]})").empty());
    EXPECT_EQ(logs.CountOfType(Engine::LogType::Error), 2);
}
