// bench-libs: engine_ui
// Hit-testing figures: the top-most graphic under a pointer on a canvas of 500 elements (panels
// with rows of buttons, labels and icons), for a still UI (the usual case) and for a frame in
// which something moved and the hit-test index is rebuilt.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

// Creating the object with a RectTransform is what makes the cast below valid. The position is
// relative to the parent, so a label or icon goes wherever its button is placed.
RectTransform* Element(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// 20 panels × (1 background + 8 rows × (button, label)) + 20 icons = 20 × 17 + 160 = 500.
RectTransform* BuildCanvas() {
    Engine::Reset();
    Screen::width = 1080;
    Screen::height = 1920;
    GameObject* canvasGo = GameObject::Create<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>();
    Transform* root = canvasGo->transform();
    int count = 0;
    RectTransform* moving = nullptr;
    for (int p = 0; p < 20; ++p) {
        // A grid of 4 columns and 5 rows with gaps of 10 between panels. Panel 6 is in column 2,
        // row 1: x = 2 × 260 - 390 = 130, y = 380 - 760 = -380.
        RectTransform* panel = Element("panel", root, {(p % 4) * 260.0f - 390.0f, (p / 4) * 380.0f - 760.0f}, {250, 370});
        panel->gameObject()->AddComponent<Image>();
        ++count;
        for (int r = 0; r < 8; ++r) {
            RectTransform* button = Element("button", panel, {0, r * 44.0f - 160.0f}, {230, 40});
            button->gameObject()->AddComponent<Image>();
            RectTransform* label = Element("label", button, {0, 0}, {200, 30});
            auto* text = label->gameObject()->AddComponent<Text>();
            text->SetText("Item");
            // A label lies over its button but takes no hits, so a pointer there finds the
            // button's image.
            text->raycastTarget = false;
            count += 2;
            // Rows 0, 2, 4 and 6 get an icon, four per panel.
            if (r % 2 == 0 && count < 500) {
                RectTransform* icon = Element("icon", button, {-95, 0}, {30, 30});
                icon->gameObject()->AddComponent<Image>();
                ++count;
                // Overwritten by each icon, so the caller gets the last one made: row 6 of the
                // last panel.
                moving = icon;
            }
        }
    }
    // Each panel adds 1 + 16 + 4 = 21 elements, 420 in all, so this loop adds 80 spares, stacked
    // at one position directly under the canvas.
    while (count < 500) {
        Element("spare", root, {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
        ++count;
    }
    return moving;
}

void BM_HitTestStillCanvas500(benchmark::State& state) {
    BuildCanvas();
    EventSystem& es = EventSystem::current();
    std::vector<Vector2> points;
    // Fixed arithmetic instead of random numbers, so every run tests the same points, spread over
    // the screen. Point 8 is (1096 % 1080, 2488 % 1920) = (16, 568).
    for (int i = 0; i < 64; ++i) points.push_back({static_cast<float>((i * 137) % 1080), static_cast<float>((i * 311) % 1920)});
    es.Raycast(points[0]);  // builds the index once
    size_t i = 0;
    for (auto _ : state) {
        // The index wraps, so the 65th pass uses the first point again.
        RaycastResult r = es.Raycast(points[i++ % points.size()]);
        benchmark::DoNotOptimize(r);
    }
    Engine::Reset();
}
BENCHMARK(BM_HitTestStillCanvas500);

void BM_HitTestAfterAMove500(benchmark::State& state) {
    RectTransform* moving = BuildCanvas();
    EventSystem& es = EventSystem::current();
    float x = 0;
    for (auto _ : state) {
        // The icon gets a new position before every query, so the timing covers the move, the
        // rebuild it causes and the hit test. The queried point stays the same.
        moving->SetAnchoredPosition({x += 0.5f, 0});
        RaycastResult r = es.Raycast({540, 960});
        benchmark::DoNotOptimize(r);
    }
    Engine::Reset();
}
BENCHMARK(BM_HitTestAfterAMove500);

}  // namespace
