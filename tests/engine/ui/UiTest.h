#pragma once

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// An 800x600 screen with one overlay canvas, and helpers to place elements and touch them.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::width = 800;
        Screen::height = 600;
        canvasGo = GameObject::Create<RectTransform>("Canvas");
        canvas = canvasGo->AddComponent<Canvas>();
    }

    static RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

    /// An element of `size` whose centre is at `center` in screen pixels.
    GameObject* Element(const char* name, Vector2 center, Vector2 size, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create<RectTransform>(name, parent ? parent : canvasGo->transform());
        RectOf(go)->SetSizeDelta(size);
        RectOf(go)->SetPosition({center.x, center.y, 0});
        return go;
    }

    /// A press at `at`, a frame, then the pointer moved along `path` frame by frame, released.
    void Touch(Vector2 at, std::vector<Vector2> path = {}) {
        sim.TouchDown(0, at);
        Step();
        for (Vector2 p : path) {
            sim.TouchMove(0, p);
            Step();
        }
        sim.TouchUp(0);
        Step();
    }

    SimulatedInput& sim = Input::Simulated();
    GameObject* canvasGo = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace Engine
