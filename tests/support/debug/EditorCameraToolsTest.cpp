/*
 * Steers the inspection camera with simulated keys and mouse, and runs the country flag tester
 * through one full round. The camera tests create a camera, post input, step the engine and
 * compare positions, drawn labels or material colours. Input stays held until it is released, so
 * the order of key events and steps decides which frames a key acts in. The flag test wires its
 * component up while the object is inactive, then follows it through log lines and the image's
 * sprite.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/tournaments/FlagsSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "support/debug/CountryFlagsTest.h"
#include "support/debug/LikeEditorCamera.h"
#include "tests/framework/ServiceFixture.h"

using Engine::KeyCode;
using Engine::LogType;
using Engine::Vector3;
using Tavrick::Debuging::LikeEditorCamera;

namespace {

class EditorCameraToolsTest : public ServiceFixture {
protected:
    // The Camera is added before LikeEditorCamera, so it is already there when that component
    // needs it, as _camera shows later. The step lets the new object live through a frame before
    // any input arrives.
    LikeEditorCamera* MakeCamera() {
        Engine::GameObject* go = Engine::GameObject::Create("InspectionCamera");
        go->AddComponent<Engine::Camera>();
        auto* camera = go->AddComponent<LikeEditorCamera>();
        Step();
        return camera;
    }
    Engine::SimulatedInput& input() { return Engine::Input::Simulated(); }
};

// The labels belong to the frame just run: they appear after one step with the flag on and are
// gone after one step with it off.
TEST_F(EditorCameraToolsTest, HelpLabelsAreDrawnEachFrameWhileAsked) {
    LikeEditorCamera* camera = MakeCamera();
    camera->ShowGUIHelp = true;
    Step();
    const auto& labels = Engine::GUI::Labels();
    // A wrong count has to stop the test here, since the loop and the width checks below index
    // both lists.
    ASSERT_EQ(labels.size(), 5u);
    const std::vector<std::string> texts = {
        "Zoom:Scroll MouseWheel.",
        "Pan:Press and hold MouseWheel Button and Move.",
        "Orbit:Press Left Alt and hold mouse left button.",
        "Select orbit transform:Press F key in scene to select orbit center.",
        "Movement:Press WASD for move in directions, speed Up with Left Shift.",
    };
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].text, texts[i]);
        EXPECT_EQ(labels[i].position.x, 10);
        // Rows are 20 high and start at 10, so the five labels sit at 10, 30, 50, 70 and 90
        // without overlapping.
        EXPECT_EQ(labels[i].position.y, 10 + 20 * static_cast<float>(i));
        EXPECT_EQ(labels[i].position.height, 20);
        EXPECT_TRUE(labels[i].style.bold);
    }
    EXPECT_EQ(labels[0].position.width, 400);
    EXPECT_EQ(labels[1].position.width, 500);
    camera->ShowGUIHelp = false;
    Step();
    EXPECT_TRUE(Engine::GUI::Labels().empty());
}

// One camera goes through flight, zoom and orbit in turn, so each part starts from the place the
// previous one left. Zoom is therefore measured against a recorded position.
TEST_F(EditorCameraToolsTest, FlightZoomAndOrbitMoveTheCamera) {
    LikeEditorCamera* camera = MakeCamera();
    Engine::Transform* t = camera->transform();
    // Left Shift doubles the speed: 5 m/s x 2 for one second.
    input().KeyDown(KeyCode::W);
    input().KeyDown(KeyCode::LeftShift);
    StepSeconds(1.0);
    input().KeyUp(KeyCode::W);
    input().KeyUp(KeyCode::LeftShift);
    // This step lets the key releases take effect before the position is read. The 0.2 m tolerance
    // equals 0.02 seconds of flight at 10 m/s.
    Step();
    EXPECT_NEAR(t->position().z, 10.0f, 0.2f);
    const float afterFlight = t->position().z;
    input().Scroll({0, 1});
    Step();
    // One notch of the wheel moves the camera forward by ZoomFactor, in full within a single
    // frame.
    EXPECT_NEAR(t->position().z, afterFlight + camera->ZoomFactor, 1e-3f);

    // Orbit around the target at the orbit distance, whatever the camera's place was.
    auto* target = Engine::GameObject::Create("Target")->transform();
    target->SetPosition({0, 0, 50});
    camera->OrbitTarget = target;
    // Alt and the left button are not released again, so the orbit is still on when D is pressed
    // further down.
    input().KeyDown(KeyCode::LeftAlt);
    input().MouseDown(0);
    Step();
    // The camera looks along +z at a target at z 50 and lands at z 40, an orbit distance of 10.
    // The jump happens in the first orbit frame.
    EXPECT_NEAR((t->position() - Vector3{0, 0, 40}).magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(camera->_isOrbit);
    // Look-around and movement wait while orbiting.
    input().KeyDown(KeyCode::D);
    Step();
    EXPECT_NEAR((t->position() - Vector3{0, 0, 40}).magnitude(), 0.0f, 1e-3f);
}

TEST_F(EditorCameraToolsTest, SelectKeyPicksTheOrbitTargetAndFlashesIt) {
    LikeEditorCamera* camera = MakeCamera();
    Engine::GameObject* box = Engine::GameObject::Create("Box");
    box->transform()->SetPosition({0, 0, 20});
    box->AddComponent<Engine::BoxCollider>();
    Engine::Material material;
    // Green differs from the red of the flash, so both the tint and the return to the old colour
    // can be seen.
    material.SetColor(Engine::Color::green());
    auto* renderer = box->AddComponent<Engine::Renderer>();
    renderer->SetSharedMaterial(&material);
    // A ray through the middle of the screen runs straight along the camera's view, so it meets
    // the box ahead and the distance is a plain difference in z.
    const Vector3 centre{static_cast<float>(Engine::Screen::width) / 2, static_cast<float>(Engine::Screen::height) / 2, 0};
    input().SetMousePosition(centre);
    // The ray starts on the near plane; the box's face is 19.5 m ahead of the camera.
    const float expected = 19.5f - camera->_camera->ScreenPointToRay(centre).origin.z;
    input().TapKey(KeyCode::F);
    Step();
    ASSERT_TRUE(camera->OrbitTarget);
    EXPECT_EQ(camera->OrbitTarget->gameObject()->GetInstanceID(), box->GetInstanceID());
    EXPECT_NEAR(camera->_distanceOrbit, expected, 1e-3f);
    EXPECT_EQ(renderer->material()->color(), Engine::Color::red());
    EXPECT_TRUE(camera->_isTinting);
    // The flash ends by itself within 0.3 seconds and puts the original colour back.
    StepSeconds(0.3);
    EXPECT_EQ(renderer->material()->color(), Engine::Color::green());
    EXPECT_FALSE(camera->_isTinting);
}

// The region code GB has to be matched to the flag named United Kingdom, placed second in the list
// so that a fallback to the first entry would fail.
TEST_F(EditorCameraToolsTest, FlagsTestShowsTheRegionFlagAndRunsThroughFlagsOnAPress) {
    Engine::SystemInfo::region = "GB";
    auto settings = std::make_unique<Tavrick::Tournaments::FlagsSettings>();
    // This vector owns the sprites while the flags hold plain pointers. Because each sprite is
    // allocated separately, its address stays valid as the vector grows.
    std::vector<std::unique_ptr<Engine::Sprite>> sprites;
    for (const char* name : {"France", "United Kingdom", "Spain", "Italy"}) {
        sprites.push_back(std::make_unique<Engine::Sprite>());
        Tavrick::Tournaments::FlagData flag;
        flag.DisplayName = name;
        flag.Name = name;
        flag.flag = sprites.back().get();
        settings->_flagsProvider.push_back(flag);
    }
    Engine::GameObject* go = Engine::GameObject::Create("Flags");
    // The settings and the image are assigned while the object is inactive, since the region flag
    // is looked up and shown on activation.
    go->SetActive(false);
    auto* image = go->AddComponent<Engine::Image>();
    auto* test = go->AddComponent<Tavrick::Debuging::CountryFlagsTest>();
    test->_settings = settings.get();
    test->_testImage = image;
    go->SetActive(true);
    EXPECT_TRUE(logs.Has(LogType::Log, "Current Region: United Kingdom"));
    EXPECT_EQ(image->sprite(), sprites[1].get());

    input().MouseDown(0);
    Step();
    input().MouseUp(0);
    ASSERT_TRUE(test->IsRotating());
    EXPECT_TRUE(logs.Has(LogType::Log, "Total random flags set: 4"));
    // The limit grows with the number of flags and comes to 41 for these four, so a round that
    // does not end fails the test and cannot hang it.
    ASSERT_TRUE(StepUntil([&] { return !test->IsRotating(); }, 9 * 4 + 5));
    int shown = 0;
    for (const auto& line : logs.Entries())
        if (line.message.rfind(" Set flag of ", 0) == 0) ++shown;
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 3);
    EXPECT_EQ(image->overrideSprite(), sprites[1].get());  // the override gone, the region's flag again
}

}  // namespace
