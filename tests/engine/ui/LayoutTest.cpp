/*
 * Layout groups, size fitters and scroll views are checked by comparing the resulting rectangles
 * with sizes worked out by hand. Panel creates the rectangles, and TopLeftInParent reads positions
 * from the top left corner, the way a layout is usually described. Layouts are brought up to date
 * in several ways: by a forced rebuild, by a canvas update, by running a frame or by a hit test.
 * ScrollRectTest builds on the same fixture and drags its content with simulated touches.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/testing/EngineTest.h"
#include "tests/engine/ui/UiTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// The cast is unchecked and holds for the objects Panel makes, since they are created with a
// RectTransform.
RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

class LayoutTest : public UiTest {
protected:
    // Without a parent the panel goes directly on the canvas. The size is a starting value that a
    // controlling group or fitter may replace, which is why many children are created with {0, 0}.
    RectTransform* Panel(const char* name, Vector2 size, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create<RectTransform>(name, parent ? parent : canvasGo->transform());
        RT(go)->SetSizeDelta(size);
        return RT(go);
    }
    // Top-left corner of a rectangle relative to its parent's top-left corner, y growing down.
    static Vector2 TopLeftInParent(RectTransform* rt) {
        auto* parent = static_cast<RectTransform*>(rt->parent());
        // Corner 1 is the top left one. For a 300 x 50 parent centred on its pivot, a corner at
        // (-140, 20) gives x = -140 + 150 = 10 and y = 25 - 20 = 5.
        Vector3 c = parent->InverseTransformPoint(rt->GetWorldCorners()[1]);
        Rect pr = parent->rect();
        return {c.x - pr.xMin(), pr.yMax() - c.y};
    }
};

TEST_F(LayoutTest, HorizontalGroupSharesWidthByPreferredAndFlexibleSizes) {
    RectTransform* row = Panel("row", {300, 50});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The first two values are the horizontal padding and the last two the vertical. The row is 50
    // high, which leaves 50 - 5 - 5 = 40 for the children.
    group->padding = {10, 10, 5, 5};
    group->spacing = 10;
    group->childForceExpandWidth = false;
    RectTransform* a = Panel("a", {0, 0}, row);
    auto* label = a->gameObject()->AddComponent<Text>();
    label->SetText("abcd");  // 4 × 7 = 28 wide at size 14
    RectTransform* b = Panel("b", {0, 0}, row);
    // An image without a sprite has a preferred width of 0, so b stays empty until spare width is
    // handed out.
    b->gameObject()->AddComponent<Image>();
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);

    EXPECT_FLOAT_EQ(a->rect().width, 28);
    EXPECT_FLOAT_EQ(b->rect().width, 0);
    EXPECT_FLOAT_EQ(a->rect().height, 40);  // height controlled and expanded to the row
    Vector2 pa = TopLeftInParent(a), pb = TopLeftInParent(b);
    EXPECT_FLOAT_EQ(pa.x, 10);
    EXPECT_FLOAT_EQ(pa.y, 5);
    // Left padding 10, a's width 28 and spacing 10 add up to 48.
    EXPECT_FLOAT_EQ(pb.x, 48);
    EXPECT_FLOAT_EQ(group->preferredWidth(), 10 + 28 + 10 + 0 + 10);

    // Forced expansion hands the spare width out equally.
    group->childForceExpandWidth = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // The preferred width is 58, which leaves 242 spare. Each child gets 121, making a 149 wide
    // and b 121.
    float spare = 300 - group->preferredWidth();
    EXPECT_FLOAT_EQ(a->rect().width, 28 + spare / 2);
    EXPECT_FLOAT_EQ(b->rect().width, spare / 2);
}

TEST_F(LayoutTest, VerticalGroupWithoutSizeControlStacksChildrenAtTheirOwnSize) {
    RectTransform* column = Panel("column", {200, 400});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    // With control switched off the group positions the children but leaves their sizes as they
    // were set.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->spacing = 5;
    group->childAlignment = TextAnchor::UpperCenter;
    RectTransform* a = Panel("a", {100, 30}, column);
    RectTransform* hidden = Panel("hidden", {100, 30}, column);
    hidden->gameObject()->SetActive(false);
    RectTransform* b = Panel("b", {60, 20}, column);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);

    EXPECT_EQ(TopLeftInParent(a), Vector2(50, 0));
    // Centred in 200, a 60 wide child starts at 70. Its y is a's height 30 plus one spacing of 5:
    // the inactive child takes up neither height nor spacing.
    EXPECT_EQ(TopLeftInParent(b), Vector2(70, 35));
    EXPECT_EQ(b->rect().size(), Vector2(60, 20));

    // Activating a child re-lays the group before the next draw without being asked.
    hidden->gameObject()->SetActive(true);
    Step();
    // The activated child adds 30 and another spacing of 5, so b moves from 35 to 70.
    EXPECT_EQ(TopLeftInParent(b), Vector2(70, 70));
}

TEST_F(LayoutTest, GridWithOneRowAndASizeFitterMakesContentAsWideAsItsCells) {
    RectTransform* content = Panel("content", {0, 300});
    // With the pivot on the left edge, the content grows to the right when the fitter widens it
    // from 0.
    content->SetPivot({0, 0.5f});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->cellSize = {400, 300};
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* pages[3];
    for (auto*& p : pages) p = Panel("page", {10, 10}, content);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);

    // Three cells of 400 in a single row. The pages were created at 10 x 10, and the grid replaces
    // that with its cell size.
    EXPECT_FLOAT_EQ(content->rect().width, 1200);
    EXPECT_EQ(TopLeftInParent(pages[0]), Vector2(0, 0));
    EXPECT_EQ(TopLeftInParent(pages[2]), Vector2(800, 0));
    EXPECT_EQ(pages[1]->rect().size(), Vector2(400, 300));
}

TEST_F(LayoutTest, NestedGroupsAndFittersResolveFromTheInsideOut) {
    RectTransform* outer = Panel("outer", {500, 100});
    auto* og = outer->gameObject()->AddComponent<VerticalLayoutGroup>();
    og->childForceExpandHeight = false;
    og->childForceExpandWidth = false;
    RectTransform* row = Panel("row", {0, 0}, outer);
    auto* rg = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The spacing counts once, between the two cells.
    rg->spacing = 4;
    rg->childForceExpandWidth = false;
    for (const char* t : {"ab", "cdef"}) {
        RectTransform* cell = Panel(t, {0, 0}, row);
        auto* text = cell->gameObject()->AddComponent<Text>();
        text->SetText(t);
        text->SetFontSize(10);
    }
    // The outer panel starts at 500 x 100 and has to shrink to fit its row, whose width is known
    // only once the texts inside have been measured.
    auto* fitter = outer->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    Canvas::ForceUpdateCanvases();

    // Row: 2×5 + 4 + 4×5 = 34 wide; text height 10 × 1.15.
    EXPECT_FLOAT_EQ(row->rect().width, 34);
    EXPECT_FLOAT_EQ(outer->rect().width, 34);
    EXPECT_NEAR(outer->rect().height, 11.5f, 1e-4f);
}

TEST_F(LayoutTest, HitTestsSeeLayoutsBuiltSinceTheLastDraw) {
    RectTransform* column = Panel("column", {200, 400});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    // The width of 0 is deliberate: the group still controls and expands width, and without that
    // the items would have no area to hit.
    RectTransform* first = Panel("first", {0, 100}, column);
    first->gameObject()->AddComponent<Image>();
    RectTransform* second = Panel("second", {0, 100}, column);
    second->gameObject()->AddComponent<Image>();
    // No frame ran: the second item is hit where the layout puts it (just below the first).
    EXPECT_EQ(EventSystem::current().Raycast({400, 300 + 200 - 150}).gameObject.Get(), second->gameObject());
}

class ScrollRectTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // A 200 × 200 view at the screen centre with 600 × 200 content anchored left.
        view = Panel("view", {200, 200});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Panel("content", {600, 200}, view);
        // Anchor and pivot are both on the left edge, so an anchored x of 0 lines up the left
        // edges. At -400, which is 200 - 600, the right edges line up.
        content->SetAnchorMin({0, 0.5f});
        content->SetAnchorMax({0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->vertical = false;
    }
    // Each move gets its own frame, so the scroll view sees a gradual drag. From 450 to 350 in 5
    // steps, the finger visits 430, 410, 390, 370 and 350 before it is lifted.
    void Drag(Vector2 from, Vector2 to, int steps) {
        sim.TouchDown(0, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            sim.TouchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
        sim.TouchUp(0);
        Step();
    }
    SimulatedInput& sim = Input::Simulated();
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsTheHiddenPartOfTheContent) {
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -400);
    // Half of the hidden 400 units is 200, and the content moves left to reveal it, hence the
    // negative position.
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -200);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.5f);
    // Vertically the content fits: the position reads 0 and cannot move.
    scroll->vertical = true;
    // Content and view are both 200 high, so there is no hidden part to map.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndInertiaCarriesItOn) {
    Drag({450, 300}, {350, 300}, 5);
    float afterDrag = content->anchoredPosition().x;
    // The steps are 20 px long, so the tolerance of 25 allows for one step being missed.
    EXPECT_NEAR(afterDrag, -100, 25);  // followed the finger (the last step lands after release)
    EXPECT_LT(scroll->velocity().x, 0);
    StepFrames(30);
    EXPECT_LT(content->anchoredPosition().x, afterDrag);
    StepFrames(300);
    // By now the velocity has to be exactly zero, not merely small.
    EXPECT_FLOAT_EQ(scroll->velocity().x, 0);
    // -400 is the far end of the content, with a little room for rounding.
    EXPECT_GE(content->anchoredPosition().x, -400.01f);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndClampedContentStopsAtTheEdge) {
    // Without inertia, movement after the release comes from the spring alone.
    scroll->inertia = false;
    Drag({350, 300}, {450, 300}, 5);  // pulled right, past the start
    EXPECT_GT(content->anchoredPosition().x, 0);
    // The finger travelled 100 px, so anything less shows the elastic resistance past the edge.
    EXPECT_LT(content->anchoredPosition().x, 100);  // resisted
    StepFrames(120);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 0.5f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({350, 300}, {450, 300}, 5);
    StepFrames(2);
    // The same pull under Clamped has to leave the content at its start, without the long settling
    // time given to the spring.
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);
}

TEST_F(ScrollRectTest, ValueChangedFollowsTheContent) {
    std::vector<Vector2> seen;
    scroll->onValueChanged.SubscribeForever([&](Vector2 v) { seen.push_back(v); });
    // This frame lets any notification from the initial setup go out. It is then cleared, so the
    // next, idle frame has to stay silent.
    Step();
    seen.clear();
    Step();
    EXPECT_TRUE(seen.empty());
    scroll->SetHorizontalNormalizedPosition(1);
    Step();
    // Setting the position and running the frame together must give one notification, not one for
    // each.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].x, 1);
}

}  // namespace
}  // namespace Engine
