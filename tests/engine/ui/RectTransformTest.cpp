/*
 * Exercises how anchors, pivot, size delta and anchored position combine into a rectangle, on an
 * 800x600 overlay canvas built afresh for each test. Elements are made under the canvas root,
 * changed through setters, and read back as local rectangles, world corners or anchored values. On
 * the overlay canvas one world unit is one screen pixel, so expected corners can be worked out by
 * hand from the parent's size. The last test then moves the canvas in front of a camera and
 * expects screen points to keep their local counterparts.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Allows 1e-3 per component, because float arithmetic on anchors and pivots need not land on the
// exact value.
void ExpectVec(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectVec(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The cast is unchecked, so it is valid only for objects created with a RectTransform as their
// transform.
RectTransform* Rect_(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

RectTransform* MakeRect(const char* name, Transform* parent) {
    return Rect_(GameObject::Create<RectTransform>(name, parent));
}

class RectTransformTest : public EngineTest {
protected:
    // The screen gets its size before the canvas is added, because tests read the root rectangle
    // without stepping a frame first.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::width = 800;
        Screen::height = 600;
        GameObject* go = GameObject::Create<RectTransform>("Canvas");
        canvas = go->AddComponent<Canvas>();
        root = Rect_(go);
    }
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;
};

TEST_F(RectTransformTest, OverlayCanvasCoversTheScreenInPixels) {
    // The rectangle is measured from the pivot while the position is the pivot's place on the
    // screen: a central pivot puts the lower-left corner at (-400, -300) and the position at (400,
    // 300).
    EXPECT_EQ(root->rect(), Rect(-400, -300, 800, 600));
    ExpectVec(root->position(), {400, 300, 0});
    auto corners = root->GetWorldCorners();
    ExpectVec(corners[0], {0, 0, 0});
    ExpectVec(corners[2], {800, 600, 0});

    // The canvas follows a screen change at the next frame.
    Screen::width = 1000;
    Step();
    EXPECT_EQ(root->rect(), Rect(-500, -300, 1000, 600));
}

TEST_F(RectTransformTest, NewElementSitsAtItsAnchorsWithTheDefaultSize) {
    RectTransform* rt = MakeRect("child", root);
    ExpectVec(rt->anchoredPosition(), {0, 0});
    // With the pivot in the middle, the default 100x100 size runs from -50 to 50 on both axes.
    EXPECT_EQ(rt->rect(), Rect(-50, -50, 100, 100));
    ExpectVec(rt->position(), {400, 300, 0});
}

TEST_F(RectTransformTest, AnchorsPivotAndAnchoredPositionPlaceTheRectangle) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector2 expectMin, expectMax;  // world corners (screen pixels)
    };
    // The pivot lands at the anchor point plus the anchored position, and the size is the anchor
    // span plus sizeDelta. First row: anchor (0, 600) plus (10, -20) gives (10, 580), and a
    // top-left pivot spreads 100x50 right and down to x 10..110, y 530..580. Third row: the
    // anchors span x 200..600, so a zero x delta keeps the width at 400.
    const Case cases[] = {
        // top-left corner, pivot top-left, 10 in and 20 down
        {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 530}, {110, 580}},
        // stretched with a 20 px margin all round
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20}, {780, 580}},
        // bottom strip of half the width, pivot bottom-centre
        {{0.25f, 0}, {0.75f, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {200, 5}, {600, 35}},
        // right-hand centre, pivot right
        {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {60, 60}, {730, 270}, {790, 330}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = MakeRect("r", root);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        // Set after the anchors, pivot and size, so the value read back below does not depend on
        // what those setters do to it.
        rt->SetAnchoredPosition(c.anchored);
        auto corners = rt->GetWorldCorners();
        ExpectVec(Vector2(corners[0]), c.expectMin);
        ExpectVec(Vector2(corners[2]), c.expectMax);
        ExpectVec(rt->anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, NestedStretchedRectanglesFollowAParentResize) {
    RectTransform* panel = MakeRect("panel", root);
    panel->SetSizeDelta({400, 200});
    RectTransform* inner = MakeRect("inner", panel);
    inner->SetAnchorMin({0, 0});
    inner->SetAnchorMax({1, 1});
    inner->SetSizeDelta({-20, -20});
    RectTransform* corner = MakeRect("corner", inner);
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({30, 30});

    EXPECT_EQ(inner->rect().size(), Vector2(380, 180));
    // The panel is centred on (400, 300) and inner is 380x180 around the same centre, so its
    // top-right corner lies 190 right and 90 up.
    ExpectVec(Vector2(corner->GetWorldCorners()[2]), {400 + 190, 300 + 90});

    // No frame is stepped before the reads, so the children must already reflect the new size: 600
    // - 20 = 580 and 300 - 20 = 280.
    panel->SetSizeDelta({600, 300});
    EXPECT_EQ(inner->rect().size(), Vector2(580, 280));
    ExpectVec(Vector2(corner->GetWorldCorners()[2]), {400 + 290, 300 + 140});
    ExpectVec(corner->anchoredPosition(), {0, 0});

    // Moving the parent's pivot moves what hangs on its corners, not their anchored values.
    panel->SetPivot({0, 0});
    // The anchored position stays (0, 0), so the new pivot corner takes the place of the old
    // centre and the panel covers x 400..1000, y 300..600. Inner keeps its margin of 10 on each
    // side, which puts its top-right corner at (990, 590).
    ExpectVec(Vector2(panel->GetWorldCorners()[0]), {400, 300});
    ExpectVec(Vector2(corner->GetWorldCorners()[2]), {400 + 590, 300 + 290});
}

TEST_F(RectTransformTest, OffsetsEditCornersAndMovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = MakeRect("r", root);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectVec(rt->offsetMin(), {10, 20});
    ExpectVec(rt->offsetMax(), {-30, -40});
    // Offsets are the distances of the corners from their own anchors, so the width is 800 - 10 -
    // 30 = 760 and the height 600 - 20 - 40 = 540.
    EXPECT_EQ(rt->rect().size(), Vector2(760, 540));
    ExpectVec(Vector2(rt->GetWorldCorners()[0]), {10, 20});

    rt->SetLocalPosition(rt->localPosition() + Vector3(5, 5, 0));
    ExpectVec(rt->offsetMin(), {15, 25});
    // The position is that of the pivot; the screen's centre is also the middle of the stretched
    // anchors, so nothing is left for the anchored position.
    rt->SetPosition({400, 300, 0});
    ExpectVec(rt->anchoredPosition(), {0, 0});

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt->rect().width, 100);
    // Corner 1 is the top-left one: an inset of 10 from the parent's top at 600 puts it at 590.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    EXPECT_FLOAT_EQ(rt->GetWorldCorners()[1].y, 590);
    EXPECT_FLOAT_EQ(rt->rect().height, 50);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceAndAnchoredPositionFollows) {
    RectTransform* a = MakeRect("a", root);
    a->SetAnchoredPosition({-200, 0});
    RectTransform* b = MakeRect("b", root);
    b->SetAnchoredPosition({100, 100});
    RectTransform* item = MakeRect("item", a);
    item->SetAnchoredPosition({10, 10});
    Vector3 before = item->position();
    item->SetParent(b);
    ExpectVec(item->position(), before);
    // The item stays at (200 + 10, 300 + 10) = (210, 310) in the world; seen from b's centre at
    // (500, 400), that is (-290, -90).
    ExpectVec(item->anchoredPosition(), {-290, -90});
}

TEST_F(RectTransformTest, ScreenPointToLocalPointAndContainsOnOverlayAndCameraCanvases) {
    RectTransform* rt = MakeRect("r", root);
    rt->SetSizeDelta({200, 100});
    rt->SetAnchoredPosition({100, 0});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {520, 330}, nullptr, local));
    // The pivot is at (500, 300) and the rectangle covers x 400..600, y 250..350, so (520, 330) is
    // (20, 30) from the pivot, and x 601 is just outside.
    ExpectVec(local, {20, 30});
    EXPECT_TRUE(rt->Contains({599, 349}));
    EXPECT_FALSE(rt->Contains({601, 300}));

    // The same canvas seen through a camera keeps the screen mapping.
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    Camera* cam = camGo->AddComponent<Camera>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 5;
    // Applies the new mode at once, as no frame is stepped here. The root then stands 5 units in
    // front of the camera at z -10, hence z -5.
    canvas->UpdateRootRect();
    ExpectVec(root->position(), {0, 0, -5});
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {520, 330}, cam, local));
    ExpectVec(local, {20, 30});
    // Runs the mapping the other way, so an error shared by both directions is the only kind that
    // could slip past.
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, rt->TransformPoint({20, 30, 0}));
    ExpectVec(screen, {520, 330});
    EXPECT_TRUE(rt->Contains({599, 349}, cam));
    EXPECT_FALSE(rt->Contains({601, 300}, cam));
}

}  // namespace
}  // namespace Engine
