/*
 * Checks a camera's conversions between world, viewport and screen space, the pixel area it draws
 * into, and which cameras a frame renders and in what order. Expected values are worked out by
 * hand from the view's half height and the aspect, or by converting a point and taking it back.
 * Screen size is static state that the camera reads, so tests that depend on it set it before
 * making their camera. Tests of rendering advance the engine with Step or StepFrames and then read
 * what was recorded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

// The checks do not stop the test, so a failure shows which of the axes are off. The tolerance
// absorbs float rounding.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public EngineTest {
protected:
    // The tag is set before the component is added, so a camera meant as main is already tagged
    // when it comes up.
    Camera* MakeCamera(const char* name = "Camera", bool mainTag = false) {
        GameObject* go = GameObject::Create(name);
        if (mainTag) go->tag = "MainCamera";
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, PerspectiveProjectsKnownPoints) {
    Screen::width = 1000;
    Screen::height = 500;
    Camera* cam = MakeCamera();
    cam->fieldOfView = 90.0f;  // tan(45) = 1: the view's half height equals the distance
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);

    // A point on the axis lands at the middle of the 1000 by 500 screen. The third component
    // carries the distance in front of the camera, not a 0 to 1 depth.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {500, 250, 10});
    ExpectNear(cam->WorldToViewportPoint({0, 10, 10}), {0.5f, 1.0f, 10});
    ExpectNear(cam->WorldToViewportPoint({-20, -10, 10}), {0.0f, 0.0f, 10});
    // A point twice as far away moves half as far from the centre.
    ExpectNear(cam->WorldToViewportPoint({20, 0, 20}), {0.75f, 0.5f, 20});
}

TEST_F(CameraTest, OrthographicProjectsKnownPoints) {
    Screen::width = 1080;
    Screen::height = 1920;
    Camera* cam = MakeCamera();
    cam->orthographic = true;
    cam->orthographicSize = 8.0f;
    cam->transform()->SetPosition({1, 2, -10});

    ExpectNear(cam->WorldToScreenPoint({1, 2, 0}), {540, 960, 10});
    // The y offset from the camera is 10 - 2 = 8, the whole orthographicSize, hence the top edge.
    // The distance is 5 + 10 = 15 because the camera stands at z -10.
    ExpectNear(cam->WorldToViewportPoint({1, 10, 5}), {0.5f, 1.0f, 15});
    // Distance does not change the projection.
    ExpectNear(cam->WorldToViewportPoint({1 + 4.5f, 2, 100}), {1.0f, 0.5f, 110});
    // The half width is 8 * 1080 / 1920 = 4.5, so pixel 0, 0 lies 4.5 left of and 8 below the
    // camera, and distance 10 brings z back to 0.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {1 - 4.5f, 2 - 8, 0});
}

TEST_F(CameraTest, ConversionsRoundTripForAMovedAndTurnedCamera) {
    Screen::width = 1080;
    Screen::height = 1920;
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* cam = MakeCamera();
        cam->orthographic = ortho;
        cam->fieldOfView = 55.0f;
        cam->orthographicSize = 6.0f;
        cam->transform()->SetPositionAndRotation({3, 7, -12}, Quaternion::Euler(25, -40, 10));
        for (Vector3 world : {Vector3{0, 0, 0}, Vector3{4, -2, 9}, Vector3{-6, 12, 3}}) {
            Vector3 screen = cam->WorldToScreenPoint(world);
            ExpectNear(cam->ScreenToWorldPoint(screen), world);
            Vector3 viewport = cam->WorldToViewportPoint(world);
            ExpectNear(cam->ViewportToWorldPoint(viewport), world);
            ExpectNear(cam->ViewportToScreenPoint(viewport), screen);
            ExpectNear(cam->ScreenToViewportPoint(screen), viewport);

            // The ray through a point's screen position passes through the point.
            Ray ray = cam->ScreenPointToRay(screen);
            // With a direction of unit length the dot product is the distance along the ray.
            // GetPoint then gives the ray's nearest point, which equals the world point only if
            // the ray passes through it.
            float along = Vector3::Dot(world - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), world);
        }
        Destroy(cam->gameObject());
        Step();
    }
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlane) {
    Screen::width = 800;
    Screen::height = 600;
    Camera* cam = MakeCamera();
    cam->nearClipPlane = 0.5f;
    cam->transform()->SetPosition({0, 1, 0});

    Ray centre = cam->ScreenPointToRay({400, 300, 0});
    ExpectNear(centre.origin, {0, 1, 0.5f});
    ExpectNear(centre.direction, {0, 0, 1});
    Ray corner = cam->ScreenPointToRay({800, 600, 0});
    EXPECT_GT(corner.direction.x, 0);
    EXPECT_GT(corner.direction.y, 0);
    // The near distance is measured along the camera's forward axis, so a slanted ray also starts
    // at z 0.5, although that point is farther than 0.5 from the camera.
    EXPECT_NEAR(corner.origin.z, 0.5f, 1e-4f);

    cam->orthographic = true;
    Ray ortho = cam->ScreenPointToRay({0, 0, 0});
    ExpectNear(ortho.direction, {0, 0, 1});
    // With no size set, the expected half height is 5 and the half width 5 * 800 / 600, about
    // 6.67. Orthographic rays are parallel, so the pixel moves the origin and leaves the direction
    // alone.
    ExpectNear(ortho.origin, {-5 * 800.0f / 600.0f, 1 - 5, 0.5f});
}

TEST_F(CameraTest, ViewportRectAndTargetTextureSetThePixelArea) {
    Screen::width = 1000;
    Screen::height = 800;
    Camera* cam = MakeCamera();
    cam->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(cam->pixelWidth(), 500);
    EXPECT_EQ(cam->pixelHeight(), 800);
    EXPECT_FLOAT_EQ(cam->aspect(), 500.0f / 800.0f);
    // The centre of the camera's half is its viewport centre.
    ExpectNear(cam->ScreenToViewportPoint({750, 400, 1}), {0.5f, 0.5f, 1});

    auto target = std::make_unique<RenderTexture>(256, 128, 0);
    // The rect goes back to full size first; with the half width kept, the camera would cover 128
    // of the texture's 256 pixels.
    cam->rect = {0, 0, 1, 1};
    cam->SetTargetTexture(target.get());
    EXPECT_EQ(cam->pixelWidth(), 256);
    EXPECT_EQ(cam->pixelHeight(), 128);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    cam->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.5f);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);

    target.reset();  // a texture that goes takes the camera back to the screen
    EXPECT_EQ(cam->targetTexture(), nullptr);
    EXPECT_EQ(cam->pixelWidth(), 1000);
}

TEST_F(CameraTest, DegenerateSettingsStayFinite) {
    // An empty screen would make the aspect 0 / 0, so the camera answers 1 instead.
    Screen::width = 0;
    Screen::height = 0;
    Camera* cam = MakeCamera();
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    cam->fieldOfView = 0.0f;
    cam->nearClipPlane = 0.0f;
    Vector3 s = cam->WorldToScreenPoint({1, 1, 0});  // on the camera plane, on an empty screen
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    Ray r = cam->ScreenPointToRay({0, 0, 0});
    EXPECT_TRUE(std::isfinite(r.direction.x) && std::isfinite(r.origin.x));
    // A finite check alone would let a zero vector pass, so the length is checked as well.
    EXPECT_NEAR(r.direction.magnitude(), 1.0f, 1e-4f);
    cam->orthographic = true;
    cam->orthographicSize = 0.0f;
    Vector3 v = cam->WorldToViewportPoint({1, 1, 1});
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First", true);
    Camera* second = MakeCamera("Second", true);
    EXPECT_EQ(Camera::main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);  // re-enabled cameras go to the back
    EXPECT_EQ(Camera::main(), second);
    // Deactivating the object takes its camera out as disabling the component does, which leaves
    // the re-enabled first as the candidate.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);

    Destroy(first->gameObject());
    Step();
    // Of the two cameras left, one has no tag and the other sits on an inactive object, so neither
    // qualifies.
    EXPECT_EQ(Camera::main(), nullptr);

    untagged->depth = 5;
    Camera* low = MakeCamera("Low");
    low->depth = -1;
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    // allCameras is ordered by depth, not by creation: -1 comes before 5 though Low was made last.
    // The inactive second is left out, hence a size of 2.
    EXPECT_EQ(all[0], low);
    EXPECT_EQ(all[1], untagged);
}

TEST_F(CameraTest, AFrameRendersByDepthWithTiesInEnablingOrder) {
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B");
    Camera* c = MakeCamera("C");
    a->depth = 2;
    c->depth = -1;
    std::vector<std::string> order;
    auto sub = Camera::onPreRender().Subscribe([&](Camera& cam) { order.push_back(cam.gameObject()->name); });
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "A"}));
    b->depth = 2;  // ties with A, enabled after it
    order.clear();
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"C", "A", "B"}));
}

TEST_F(CameraTest, FramesRenderEnabledCamerasIntoTheirTargets) {
    Camera* cam = MakeCamera();
    Camera* off = MakeCamera("Off");
    off->SetEnabled(false);
    int pre = 0;
    auto sub = Camera::onPreRender().Subscribe([&](Camera& c) { pre += &c == cam; });

    auto target = std::make_unique<RenderTexture>(4, 4, 0);
    cam->SetTargetTexture(target.get());
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(1, 0, 0, 1);
    StepFrames(3);
    EXPECT_EQ(cam->renderCount(), 3);
    EXPECT_EQ(off->renderCount(), 0);
    EXPECT_EQ(pre, 3);

    // What the camera drew reads back into a texture, as a screenshot does.
    Texture2D shot(4, 4, TextureFormat::RGB24, false);
    // ReadPixels takes its data from the active render texture, so the target has to be set first.
    // That setting is global, so it is put back to null before the target is destroyed.
    RenderTexture::SetActive(target.get());
    shot.ReadPixels(Rect(0, 0, 4, 4), 0, 0);
    shot.Apply();
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(shot.GetPixel(2, 3), Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace Engine
