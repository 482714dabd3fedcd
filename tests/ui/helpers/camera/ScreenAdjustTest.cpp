/*
 * Checks how an orthographic camera is fitted to the screen's shape, for one 16:9, one narrower
 * and one wider screen.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/camera/ScreenAdjust.h"

using namespace UiTest;
using namespace Tavrick::Components;

namespace {

class ScreenAdjustTest : public UiFixture {};

TEST_F(ScreenAdjustTest, ScreenAdjustTable) {
    struct Case {
        int w, h;
        float ppu, size;
    };
    // At 4:3 the pixels per unit shrink to 100 x (4/3) / (16/9) = 75; a wider screen stays at 100.
    // The sizes follow as 540 / ppu, so 540 / 75 = 7.2.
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

}  // namespace
