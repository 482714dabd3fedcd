/*
 * Simulated touches and mouse moves are sent through the event system, and the events that reach
 * the objects on screen are compared with expected sequences. Box places an image on the canvas,
 * and Listen attaches a recording component that writes to the fixture's shared events log, so the
 * order between different objects can be checked as well. Tests with several gestures clear that
 * log between them. WorldPointerTest extends the fixture with a camera and a sphere raycast
 * function for 3D hits, while the last test goes through real box colliders instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/testing/EngineTest.h"
#include "tests/engine/ui/UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Records every pointer event it receives as "<object>:<event>".
struct Recorder : Behaviour,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Note dereferences this without a check, so it has to be set before the first event arrives;
    // Listen does that right after adding the component.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(gameObject()->name + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// Records presses, releases and clicks only.
struct Presses : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    // With no hover or drag handlers here, those events can go to an ancestor that has them. The
    // drag test depends on this: the item takes the press while its parent list takes the drag.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(gameObject()->name + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
};

class EventSystemTest : public UiTest {
protected:
    // An image of `size` whose centre is at `center` in screen pixels.
    GameObject* Box(const char* name, Vector2 center, Vector2 size, Transform* parent = nullptr) {
        GameObject* go = Element(name, center, size, parent);
        go->AddComponent<Image>();
        return go;
    }
    // T needs a log member that accepts the address of events. The component is attached to the
    // very object passed in, so hits on its children reach it only by travelling up the hierarchy.
    template <class T = Presses>
    T* Listen(GameObject* go) {
        T* r = go->AddComponent<T>();
        r->log = &events;
        return r;
    }

    // One log for every listener in a test. Tests that look at events.front() need at least one
    // event recorded, since front() on an empty vector is undefined.
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(EventSystemTest, TopMostGraphicGetsThePressLaterSiblingsLieOnTop) {
    // Both boxes share a centre: back spans 250 to 550 in x and front 350 to 450. So x = 400 lies
    // in both and x = 300 in back alone, while (700, 500) misses both.
    Listen(Box("back", {400, 300}, {300, 300}));
    Listen(Box("front", {400, 300}, {100, 100}));
    Touch({400, 300});
    EXPECT_EQ(events, (Events{"front:down", "front:up", "front:click"}));

    events.clear();
    Touch({300, 300});  // outside the front box, inside the back one
    EXPECT_EQ(events, (Events{"back:down", "back:up", "back:click"}));

    events.clear();
    Touch({700, 500});  // nothing there
    EXPECT_TRUE(events.empty());
}

TEST_F(EventSystemTest, SortingOrderOfCanvasesDecidesBetweenThem) {
    Listen(Box("low", {400, 300}, {100, 100}));
    GameObject* otherGo = GameObject::Create<RectTransform>("Popup canvas");
    // This canvas has no parent, so it is a root of its own and its sortingOrder is weighed
    // against the fixture's canvas rather than following it.
    Canvas* other = otherGo->AddComponent<Canvas>();
    Listen(Box("high", {400, 300}, {100, 100}, otherGo->transform()));

    other->sortingOrder = 5;
    Touch({400, 300});
    EXPECT_EQ(events.front(), "high:down");

    events.clear();
    // Dropping below the fixture canvas flips the winner although neither box moved. It also keeps
    // "high" out of the way for the nested canvas checks that follow.
    other->sortingOrder = -5;
    Touch({400, 300});
    EXPECT_EQ(events.front(), "low:down");

    // A nested canvas sorts with its parent unless it overrides.
    events.clear();
    GameObject* nestedGo = GameObject::Create<RectTransform>("Nested", canvasGo->transform());
    Canvas* nested = nestedGo->AddComponent<Canvas>();
    Listen(Box("nested", {400, 300}, {100, 100}, nestedGo->transform()));
    // Without this the nested canvas would be the later sibling and would win by hierarchy order
    // alone. With "low" last, a press on "low" shows that the nested canvas is still sorted as an
    // ordinary child.
    canvasGo->transform()->Find("low")->SetAsLastSibling();
    Touch({400, 300});
    EXPECT_EQ(events.front(), "low:down");
    events.clear();
    // "low" is still the last sibling, so the override with order 1 is what brings the nested box
    // to the front.
    nested->overrideSorting = true;
    nested->sortingOrder = 1;
    Touch({400, 300});
    EXPECT_EQ(events.front(), "nested:down");
}

TEST_F(EventSystemTest, RaycastTargetsCanvasGroupsAndMasksLetRaysThrough) {
    Listen(Box("back", {400, 300}, {400, 400}));
    GameObject* front = Box("front", {400, 300}, {100, 100});
    Listen(front);

    front->GetComponent<Image>()->raycastTarget = false;
    Touch({400, 300});
    EXPECT_EQ(events.front(), "back:down");
    // Restored so that the next miss on front can come from the group alone.
    front->GetComponent<Image>()->raycastTarget = true;

    // A group that does not block, on a parent, lets rays pass through everything below it.
    events.clear();
    GameObject* panel = GameObject::Create<RectTransform>("panel", canvasGo->transform());
    auto* group = panel->AddComponent<CanvasGroup>();
    // The group sits on the panel and front has none of its own yet, so front is let through
    // purely because of its parent.
    front->transform()->SetParent(panel->transform());
    group->blocksRaycasts = false;
    Touch({400, 300});
    EXPECT_EQ(events.front(), "back:down");
    // An inner group that ignores its parents blocks again.
    events.clear();
    auto* inner = front->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    Touch({400, 300});
    EXPECT_EQ(events.front(), "front:down");
    // Both group settings are undone, leaving the mask as the one thing that can hide front in the
    // last part.
    inner->SetEnabled(false);
    group->blocksRaycasts = true;

    // A mask cuts its children off outside its own rectangle.
    events.clear();
    GameObject* clip = Box("clip", {400, 300}, {40, 40});
    // The clip's own image must not catch the ray, or it could take hits itself. The mask still
    // limits its children to the 40 x 40 rectangle.
    clip->GetComponent<Image>()->raycastTarget = false;
    clip->AddComponent<Mask>();
    front->transform()->SetParent(clip->transform());
    // The clip spans 380 to 420 in x and front spans 350 to 450. A touch at 440 is inside front
    // but cut off, while 410 is inside both.
    Touch({440, 300});  // inside front, outside the mask
    EXPECT_EQ(events.front(), "back:down");
    events.clear();
    Touch({410, 300});
    EXPECT_EQ(events.front(), "front:down");
}

TEST_F(EventSystemTest, AlphaThresholdLetsTransparentPixelsThrough) {
    Listen(Box("back", {400, 300}, {400, 400}));
    GameObject* front = Box("front", {400, 300}, {100, 100});
    Listen(front);
    Texture2D texture(2, 1);
    texture.SetPixel(0, 0, Color(1, 1, 1, 0));  // left half transparent
    texture.SetPixel(1, 0, Color(1, 1, 1, 1));
    Sprite sprite("half", Rect(0, 0, 2, 1));
    sprite.texture = &texture;
    auto* image = front->GetComponent<Image>();
    image->SetSprite(&sprite);
    // Front spans 350 to 450, so x = 370 is 0.2 of the way across and falls on the left texel with
    // alpha 0, below 0.5. At x = 430 the fraction is 0.8, which falls on the opaque right texel.
    image->alphaHitTestMinimumThreshold = 0.5f;

    Touch({370, 300});
    EXPECT_EQ(events.front(), "back:down");
    events.clear();
    Touch({430, 300});
    EXPECT_EQ(events.front(), "front:down");
}

TEST_F(EventSystemTest, ReleaseGoesToThePressedObjectAndClicksOnlyOverIt) {
    Listen(Box("a", {200, 300}, {100, 100}));
    Listen(Box("b", {600, 300}, {100, 100}));
    // Moved off to another object: the pressed one is released, nobody clicks.
    Touch({200, 300}, {{400, 300}, {600, 300}});
    EXPECT_EQ(events, (Events{"a:down", "a:up"}));

    // Moved away and back: still a click.
    events.clear();
    Touch({200, 300}, {{203, 300}, {200, 300}});
    EXPECT_EQ(events, (Events{"a:down", "a:up", "a:click"}));
}

TEST_F(EventSystemTest, PressesTravelUpToTheNearestHandler) {
    GameObject* parent = Box("parent", {400, 300}, {200, 200});
    Listen(parent);
    // The child has an image but no handler. It is the topmost hit, and the press, release and
    // click all resolve to the parent above it.
    GameObject* child = Box("child", {400, 300}, {50, 50}, parent->transform());
    (void)child;
    Touch({400, 300});
    EXPECT_EQ(events, (Events{"parent:down", "parent:up", "parent:click"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndTakesThePointerFromAButton) {
    GameObject* list = Box("list", {400, 300}, {400, 400});
    Listen<Recorder>(list);
    GameObject* item = Box("item", {400, 300}, {100, 100}, list->transform());
    Listen(item);

    // Below the threshold (10 px): no drag, the item clicks.
    Touch({400, 300}, {{405, 300}, {409, 300}});
    EXPECT_EQ(events, (Events{"list:enter", "item:down", "item:up", "item:click", "list:exit"}));

    events.clear();
    // 405 is 5 px from the press and does nothing. 412 is 12 px away and passes the threshold: the
    // list begins its drag, the item is released early and loses its click, and the first drag
    // follows. 420 gives the second drag, and lifting the finger ends it.
    Touch({400, 300}, {{405, 300}, {412, 300}, {420, 300}});
    EXPECT_EQ(events, (Events{"list:enter", "item:down", "list:begin", "item:up", "list:drag", "list:drag", "list:end",
                              "list:exit"}));

    events.clear();
    // The 20 px move that follows would start a drag at the default threshold; at 30 it stays a
    // click.
    EventSystem::current().pixelDragThreshold = 30;
    Touch({400, 300}, {{420, 300}});
    EXPECT_EQ(events, (Events{"list:enter", "item:down", "item:up", "item:click", "list:exit"}));
}

TEST_F(EventSystemTest, MouseHoverEntersAndExitsUpTheHierarchy) {
    GameObject* panel = Box("panel", {400, 300}, {400, 400});
    Listen<Recorder>(panel);
    GameObject* a = Box("a", {300, 300}, {100, 100}, panel->transform());
    Listen<Recorder>(a);
    GameObject* b = Box("b", {500, 300}, {100, 100}, panel->transform());
    Listen<Recorder>(b);

    // The panel spans 200 to 600 in x, with a at 250 to 350 and b at 450 to 550 inside it.
    // Entering a also enters the panel, innermost first.
    sim.SetMousePosition({300, 300, 0});
    Step();
    EXPECT_EQ(events, (Events{"a:enter", "panel:enter"}));
    events.clear();
    sim.SetMousePosition({500, 300, 0});
    Step();
    // The panel is an ancestor of both boxes, so it stays hovered when the pointer jumps from one
    // to the other and gets neither an exit nor a second enter.
    EXPECT_EQ(events, (Events{"a:exit", "b:enter"}));
    events.clear();
    sim.SetMousePosition({10, 10, 0});
    Step();
    EXPECT_EQ(events, (Events{"b:exit", "panel:exit"}));
}

TEST_F(EventSystemTest, IsPointerOverGameObjectForMouseAndTouches) {
    Box("ui", {100, 100}, {100, 100});
    EventSystem& es = EventSystem::current();
    sim.SetMousePosition({100, 100, 0});
    Step();
    EXPECT_TRUE(es.IsPointerOverGameObject());
    EXPECT_TRUE(es.IsPointerOverGameObject(PointerEventData::kMouseLeftId));
    sim.SetMousePosition({500, 500, 0});
    Step();
    EXPECT_FALSE(es.IsPointerOverGameObject());

    sim.TouchDown(4, {100, 100});
    Step();
    EXPECT_TRUE(es.IsPointerOverGameObject(4));
    // The mouse was left at (500, 500), off the box, so it is the touch that makes the form
    // without an id answer true.
    EXPECT_TRUE(es.IsPointerOverGameObject());
    // No touch with id 5 exists, and an unknown id answers false.
    EXPECT_FALSE(es.IsPointerOverGameObject(5));
    sim.TouchUp(4);
    Step();
    EXPECT_TRUE(es.IsPointerOverGameObject(4));  // still answers in the frame of the release
    Step();
    EXPECT_FALSE(es.IsPointerOverGameObject(4));
}

TEST_F(EventSystemTest, ClickHelperRefusesInactiveAndNonInteractableButtons) {
    GameObject* go = Box("button", {100, 100}, {100, 50});
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.SubscribeForever([&] { ++clicks; });

    EXPECT_TRUE(EventSystem::Click(button));
    // No frame runs in between: the helper invokes onClick before it returns.
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    EXPECT_FALSE(EventSystem::Click(button));
    EXPECT_TRUE(logs.Has(LogType::Warning, "Click: button is not interactable"));
    button->SetInteractable(true);

    // The group is placed on the canvas, an ancestor of the button, so its interactable flag has
    // to be picked up from higher in the hierarchy.
    auto* group = canvasGo->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(EventSystem::Click(button));
    group->interactable = true;

    go->SetActive(false);
    EXPECT_FALSE(EventSystem::Click(button));
    EXPECT_TRUE(logs.Has(LogType::Warning, "Click: button is not active"));
    EXPECT_FALSE(EventSystem::Click(nullptr));
    // Still 1 after four refused calls, so a refusal returns false without invoking onClick.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, NonInteractableButtonIgnoresARealClick) {
    GameObject* go = Box("button", {100, 100}, {100, 50});
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.SubscribeForever([&] { ++clicks; });
    // Unlike the Click helper, this goes through hit testing and the press and release path, which
    // has to honour the interactable flag as well.
    Touch({100, 100});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Touch({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsObjectEndsThePressSafely) {
    struct SelfDestruct : Behaviour, IPointerDownHandler, IPointerUpHandler {
        int ups = 0;
        // The object and this component are gone before the callback returns. The move and release
        // that follow must therefore cope with a pressed object that no longer exists.
        void OnPointerDown(PointerEventData&) override { DestroyImmediate(gameObject()); }
        void OnPointerUp(PointerEventData&) override { ++ups; }
    };
    GameObject* go = Box("doomed", {100, 100}, {100, 100});
    go->AddComponent<SelfDestruct>();
    Touch({100, 100}, {{150, 100}});
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(0));
}

// A sphere world for the 3D raycaster, standing in for the physics engine.
struct Ball : Behaviour {
    float radius = 1.0f;
};

// Solves the ray and sphere equation for the nearer crossing, which needs ray.direction to have
// unit length. From an origin at z = -10 towards a ball of radius 1 at zero, along is -10, c is 99
// and disc is 1, so t is 9. The closest ball wins, and hit is left untouched when the result is
// false.
bool RayAgainstBalls(const Ray& ray, float maxDistance, int layerMask, PhysicsRayHit& hit) {
    float best = maxDistance;
    bool found = false;
    for (Ball* b : FindObjectsOfType<Ball>()) {
        // The mask holds one bit per layer, so a ball on layer 3 is tested only if bit 3 is set.
        if (!(layerMask & (1 << b->gameObject()->layer))) continue;
        Vector3 oc = ray.origin - b->transform()->position();
        float along = Vector3::Dot(oc, ray.direction);
        float c = oc.sqrMagnitude() - b->radius * b->radius;
        float disc = along * along - c;
        if (disc < 0) continue;
        float t = -along - std::sqrt(disc);
        // A negative t means the near crossing lies behind the origin, which also rules out a ray
        // that starts inside a ball. Comparing with best keeps the nearest hit whatever order the
        // balls are listed in.
        if (t < 0 || t > best) continue;
        best = t;
        hit.gameObject = b->gameObject();
        hit.distance = t;
        hit.point = ray.GetPoint(t);
        found = true;
    }
    return found;
}

class WorldPointerTest : public EventSystemTest {
protected:
    void SetUp() override {
        EventSystemTest::SetUp();
        // The function is set on the class rather than on one raycaster, so it would outlast this
        // test. TearDown clears it to keep the spheres out of later tests.
        PhysicsRaycaster::SetRaycastFunction(&RayAgainstBalls);
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        // From here the world origin appears at the screen centre, (400, 300), which is where the
        // tests put their balls and touches.
        camGo->transform()->SetPosition({0, 0, -10});
        camera = camGo->AddComponent<Camera>();
        raycaster = camGo->AddComponent<PhysicsRaycaster>();
    }
    void TearDown() override {
        PhysicsRaycaster::SetRaycastFunction(nullptr);
        EventSystemTest::TearDown();
    }
    // A ball has no collider, so it can be hit only through RayAgainstBalls.
    GameObject* MakeBall(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<Ball>();
        return go;
    }
    Camera* camera = nullptr;
    PhysicsRaycaster* raycaster = nullptr;
};

TEST_F(WorldPointerTest, CollidersUnderThePointerGetTheEventsWhenNoUIIsHit) {
    GameObject* ball = MakeBall("ball", {0, 0, 0});
    Listen(ball);
    Vector2 center{400, 300};
    Touch(center);
    EXPECT_EQ(events, (Events{"ball:down", "ball:up", "ball:click"}));
    const PointerEventData* data = nullptr;
    (void)data;

    // UI over the ball takes the press, and counts as UI for the pointer check.
    events.clear();
    Listen(Box("hud", center, {50, 50}));
    // The touch is held by hand instead of calling Touch, because the pointer check has to run
    // while the finger is down.
    sim.TouchDown(0, center);
    Step();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(0));
    sim.TouchUp(0);
    Step();
    EXPECT_EQ(events.front(), "hud:down");
}

TEST_F(WorldPointerTest, WorldHitsCarryTheHitPointAndRespectTheEventMask) {
    GameObject* ball = MakeBall("ball", {0, 0, 0});
    ball->layer = 3;
    struct HitPoint : Behaviour, IPointerDownHandler {
        Vector3 point;
        bool pressed = false;
        void OnPointerDown(PointerEventData& e) override {
            pressed = true;
            point = e.pointerCurrentRaycast.worldPosition;
        }
    };
    auto* hp = ball->AddComponent<HitPoint>();
    // Every layer except 3, the one the ball is on. The ray then finds nothing, so there is
    // neither a press nor an object under the pointer.
    raycaster->eventMask = ~(1 << 3);
    Touch({400, 300});
    EXPECT_FALSE(hp->pressed);
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());

    // All bits set, so layer 3 is included again.
    raycaster->eventMask = -1;
    Touch({400, 300});
    ASSERT_TRUE(hp->pressed);
    // The ball has radius 1 and the camera looks from negative z, so the near surface is at z =
    // -1.
    EXPECT_NEAR(hp->point.z, -1.0f, 1e-3f);

    // A disabled raycaster sees nothing.
    hp->pressed = false;
    raycaster->SetEnabled(false);
    Touch({400, 300});
    EXPECT_FALSE(hp->pressed);
}

// Through the physics engine itself: a press on a box collider, a release elsewhere.
TEST_F(EventSystemTest, PhysicsRaycasterReachesBoxCollidersThroughThePhysicsWorld) {
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>();
    camGo->AddComponent<PhysicsRaycaster>();
    GameObject* box = GameObject::Create("box");
    // The box spans -1 to 1 around the world origin and so covers the screen centre. This fixture
    // does not install the sphere function, so the hit has to come from the collider.
    box->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    Listen(box);
    // The release at x = 700 is off the box: the pressed box still gets its up event, but no
    // click.
    Touch({400, 300}, {{700, 300}});
    EXPECT_EQ(events, (Events{"box:down", "box:up"}));
    events.clear();
    Touch({400, 300});
    EXPECT_EQ(events, (Events{"box:down", "box:up", "box:click"}));
}

}  // namespace
}  // namespace Engine
