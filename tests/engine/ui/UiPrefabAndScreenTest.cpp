// Prefabs whose root is a UI element, the screen's safe area, and the text-mesh text kinds.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Records what `value` held when Awake ran: -1 would mean that Awake never ran, 0 that it ran
// before the prefab's builder assigned the field.
struct Woken : Behaviour {
    int awakeSeen = -1;
    int value = 0;
    void Awake() override { awakeSeen = value; }
};

class UiPrefabAndScreenTest : public EngineTest {};

TEST_F(UiPrefabAndScreenTest, APrefabMayBuildARectangleRoot) {
    Prefab prefab("Panel", [](GameObject& root) { root.AddComponent<Woken>()->value = 7; });
    // Replaces how the root object is made; the builder above then adds its components to that
    // rectangle root.
    prefab.createRoot = [](std::string name, Transform* parent) {
        return GameObject::Create<RectTransform>(std::move(name), parent);
    };
    GameObject* go = Instantiate(prefab);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "Panel(Clone)");
    EXPECT_NE(dynamic_cast<RectTransform*>(go->transform()), nullptr);
    EXPECT_EQ(go->GetComponent<Woken>()->awakeSeen, 7);  // woke after its fields were set

    // The counterpart: without a createRoot of its own, a prefab gets a root whose transform is
    // not a rectangle.
    Prefab plain("Plain", [](GameObject&) {});
    EXPECT_EQ(dynamic_cast<RectTransform*>(Instantiate(plain)->transform()), nullptr);
}

TEST_F(UiPrefabAndScreenTest, SafeAreaIsTheScreenLessItsInsets) {
    Screen::width = 1080;
    Screen::height = 1920;
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
    Screen::safeAreaInsets = {10, 60, 20, 90};
    // The first two insets move the origin and all four shrink the size: 1080 - 10 - 20 = 1050
    // wide and 1920 - 60 - 90 = 1770 high.
    EXPECT_EQ(Screen::safeArea(), Rect(10, 60, 1050, 1770));
    Screen::ResetState();
    EXPECT_EQ(Screen::safeAreaInsets, Vector4());
}

TEST_F(UiPrefabAndScreenTest, RendererTextMarksItsMeshOnlyWhenTheTextChanges) {
    GameObject* go = GameObject::Create<RectTransform>("Label");
    auto* text = go->AddComponent<TextMeshUI>();
    // Settles whatever a new component still has to build, so the count taken next is a clean
    // baseline.
    text->Rebuild();
    int rebuilds = text->meshRebuildCount();
    text->SetText("a");
    text->Rebuild();
    // Setting an equal string must not mark the mesh again, so the two rounds together add one
    // rebuild.
    text->SetText("a");
    text->Rebuild();
    EXPECT_EQ(text->meshRebuildCount(), rebuilds + 1);
    EXPECT_EQ(text->text(), "a");
}

}  // namespace
}  // namespace Engine
