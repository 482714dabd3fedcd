/*
 * Checks how a graphic rebuilds its mesh, filters rays, shares its default material and is hit on
 * a world space canvas. Shade, a graphic with a hole, serves the first two: OnPopulateMesh
 * replaces the base quad, and IsRaycastLocationValid rejects points inside the hole. The hit tests
 * call the event system's Raycast directly, without simulating touches.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/testing/EngineTest.h"
#include "tests/engine/ui/UiTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// The cast is unchecked, so the object must have been made with GameObject::Create<RectTransform>.
// A plain GameObject::Create, as used for the camera, does not qualify.
RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// A shade with a rectangular hole: its mesh leaves the hole out and rays pass through it.
struct Shade : Graphic, ICanvasRaycastFilter {
    // In the local space of the rectangle, the same space the screen point is converted to.
    // Rect(-20, -20, 40, 40) is a 40 x 40 square centred on the local origin.
    Rect hole;
    void SetHole(Rect r) {
        hole = r;
        // The mesh depends on the hole and has to be marked for a rebuild. Ray filtering reads the
        // field directly and follows at once.
        SetVerticesDirty();
    }
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const override {
        Vector2 local;
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, camera, local);
        // Returning false takes this graphic out of the hit, so whatever lies beneath can receive
        // it.
        return !hole.Contains(local);
    }

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        Graphic::OnPopulateMesh(vh);
        UIVertex bottomLeft, topRight;
        // The base class has just filled in its quad, where vertex 0 is the bottom left corner and
        // vertex 2 the top right. Both are copied out before Clear discards them.
        vh.PopulateUIVertex(bottomLeft, 0);
        vh.PopulateUIVertex(topRight, 2);
        vh.Clear();
        // Left strip only, enough to show the quad was read before being replaced.
        vh.AddVert(bottomLeft);
        vh.AddVert({bottomLeft.position.x, topRight.position.y, 0}, color(), {0, 1});
        vh.AddVert({hole.xMin(), topRight.position.y, 0}, color(), {0, 1});
        vh.AddTriangle(0, 1, 2);
    }
};

class GraphicTest : public UiTest {};

TEST_F(GraphicTest, MeshRebuildsBeforeTheDrawOnlyWhenSomethingChanged) {
    GameObject* go = GameObject::Create<RectTransform>("shade", canvasGo->transform());
    RT(go)->SetSizeDelta({200, 100});
    auto* shade = go->AddComponent<Shade>();
    shade->SetHole(Rect(-20, -20, 40, 40));
    Step();
    // Adding the component and setting the hole both happened before the first frame, and they are
    // covered by a single rebuild.
    ASSERT_EQ(shade->meshRebuildCount(), 1);
    ASSERT_EQ(shade->mesh().currentVertCount(), 3);
    EXPECT_EQ(shade->mesh().vertices()[0].position, Vector3(-100, -50, 0));
    // Vertex 2 takes its x from the left edge of the hole, -20, and its y from the top of the 200
    // x 100 quad, 50.
    EXPECT_EQ(shade->mesh().vertices()[2].position, Vector3(-20, 50, 0));

    StepFrames(3);
    EXPECT_EQ(shade->meshRebuildCount(), 1);
    RT(go)->SetSizeDelta({300, 100});  // a new rectangle needs a new mesh
    Step();
    EXPECT_EQ(shade->meshRebuildCount(), 2);
    // Colour is stored in the vertices, so a change of colour needs a new mesh too.
    shade->SetColor(Color::red());
    Step();
    EXPECT_EQ(shade->meshRebuildCount(), 3);
    EXPECT_EQ(shade->mesh().vertices()[0].color, Color::red());
}

TEST_F(GraphicTest, OwnRaycastFilterLetsTouchesThroughTheHoleOnly) {
    GameObject* below = GameObject::Create<RectTransform>("below", canvasGo->transform());
    RT(below)->SetSizeDelta({100, 100});
    below->AddComponent<Image>();
    GameObject* go = GameObject::Create<RectTransform>("shade", canvasGo->transform());
    // Anchors at opposite corners with a zero size delta stretch the shade over the whole canvas.
    // Created after "below", it also lies on top of it.
    RT(go)->SetAnchorMin({0, 0});
    RT(go)->SetAnchorMax({1, 1});
    RT(go)->SetSizeDelta({0, 0});
    auto* shade = go->AddComponent<Shade>();
    shade->SetHole(Rect(-20, -20, 40, 40));

    EventSystem& es = EventSystem::current();
    EXPECT_EQ(es.Raycast({400, 300}).gameObject.Get(), below);  // hole centre
    // x = 381 is local -19, inside the hole that starts at -20, while 379 is local -21 and hits
    // the shade. "below" spans 350 to 450 and is under both points.
    EXPECT_EQ(es.Raycast({381, 300}).gameObject.Get(), below);
    EXPECT_EQ(es.Raycast({379, 300}).gameObject.Get(), go);      // one pixel outside
    std::vector<RaycastResult> all;
    es.RaycastAll({379, 300}, all);
    ASSERT_EQ(all.size(), 2u);
    // Results are ordered from the top down, so the covered image comes second.
    EXPECT_EQ(all[1].gameObject.Get(), below);
}

TEST_F(GraphicTest, DefaultMaterialIsSharedAndFreshAfterAReset) {
    GameObject* a = GameObject::Create<RectTransform>("a", canvasGo->transform());
    GameObject* b = GameObject::Create<RectTransform>("b", canvasGo->transform());
    auto* ia = a->AddComponent<Image>();
    auto* ib = b->AddComponent<Image>();
    ASSERT_EQ(ia->material(), ib->material());
    ia->material()->SetFloat("_EffectAmount", 1.0f);
    EXPECT_FLOAT_EQ(ib->material()->GetFloat("_EffectAmount"), 1.0f);
    // A copy starts with the current values but is separate from then on, so setting it to 0 must
    // leave the shared material at 1.
    Material own(*ia->material());
    ib->SetMaterial(&own);
    own.SetFloat("_EffectAmount", 0.0f);
    EXPECT_FLOAT_EQ(ia->material()->GetFloat("_EffectAmount"), 1.0f);

    Engine::Reset();
    // Read through the static accessor, because the objects made before the reset are no longer to
    // be relied on.
    EXPECT_FLOAT_EQ(Graphic::defaultGraphicMaterial()->GetFloat("_EffectAmount"), 0.0f);
}

TEST_F(GraphicTest, WorldSpaceCanvasIsHitThroughTheMainCamera) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>();

    GameObject* worldGo = GameObject::Create<RectTransform>("World UI");
    Canvas* world = worldGo->AddComponent<Canvas>();
    world->renderMode = RenderMode::WorldSpace;
    // In world units, not pixels: the canvas covers -1 to 1 around the origin, in the middle of
    // the camera's view.
    RT(worldGo)->SetSizeDelta({2, 2});
    RT(worldGo)->SetPosition({0, 0, 0});
    GameObject* bar = GameObject::Create<RectTransform>("bar", worldGo->transform());
    RT(bar)->SetAnchorMin({0, 0});
    RT(bar)->SetAnchorMax({1, 1});
    RT(bar)->SetSizeDelta({0, 0});
    bar->AddComponent<Image>();

    EventSystem& es = EventSystem::current();
    EXPECT_EQ(es.Raycast({400, 300}).gameObject.Get(), bar);
    // The canvas is 10 units from the camera, and a distance of 9.7 puts the start of the ray 0.3
    // in front of it.
    EXPECT_NEAR(es.Raycast({400, 300}).distance, 9.7f, 1e-3f);  // from the near plane
    EXPECT_FALSE(es.Raycast({10, 10}).isValid());

    // The canvas moved by its (plain) parent is hit where it now is.
    GameObject* holder = GameObject::Create("holder");
    worldGo->transform()->SetParent(holder->transform());
    holder->transform()->SetPosition({100, 0, 0});
    // No frame ran since the move, so the raycast has to use the current transforms.
    EXPECT_FALSE(es.Raycast({400, 300}).isValid());
}

}  // namespace
}  // namespace Engine
