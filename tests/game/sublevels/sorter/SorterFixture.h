/*
 * Gives the sorter tests layout texts, a built shelf and a simulated finger. Build creates the
 * objects and fills in the level and controller pointers without loading a sublevel; Play goes on
 * to load one and unlock input, so loading tests use the first and dragging tests the second.
 * Touches are aimed at screen points projected through the controller's camera, and a frame is
 * stepped after each touch event so that the game can react to it. The finger's position passes
 * from one helper to the next in a shared field.
 */
#pragma once

// A sorter shelf built as the game builds it (one look, the default numbers), with helpers that
// press, drag and release a finger on its cells through the camera.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"
#include "game/sublevels/sorter/LevelSorting.h"
#include "game/sublevels/sorter/LevelSortingController.h"
#include "game/sublevels/sorter/SorterRegistration.h"
#include "game/sublevels/sorter/SortingElementContainer.h"
#include "game/sublevels/sorter/SortingMovingObject.h"
#include "tests/game/sublevels/SublevelsFixture.h"

namespace SorterTest {

using namespace Tavrick::Sublevels;
using Engine::Vector2;
using Engine::Vector3;

/// Rows from the bottom (row 0) up, one text per row: "RB-G" is Red, Blue, empty, Green.
inline std::string Layout(const std::vector<std::string>& rows) {
    std::string text = "{";
    for (size_t r = 0; r < rows.size(); ++r) {
        // The comma goes before each row but the first, so the text stays valid JSON without a
        // trailing comma.
        text += (r ? "," : "") + std::string("\"colorsRow_") + std::to_string(r) + "\":[";
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const char k = rows[r][c];
            // Characters other than the five letters, the dash included, become -1: "RB-G" gives
            // [0,1,-1,2].
            const int colour = k == 'R' ? 0 : k == 'B' ? 1 : k == 'G' ? 2 : k == 'Y' ? 3 : k == 'P' ? 4 : -1;
            text += (c ? "," : "") + std::to_string(colour);
        }
        text += "]";
    }
    return text + "}";
}

class SorterFixture : public SublevelsTest::SublevelsFixture {
protected:
    void SetUp() override {
        SublevelsFixture::SetUp();
        // The cell prefab is registered before a test builds a shelf, and TearDown removes it
        // again because the registration is not tied to the fixture object.
        Engine::Resources::RegisterPrefab(SortingCellPath(0), [](Engine::GameObject& root) { BuildSortingCell(root, 4); });
        shelf.variants.emplace_back();
    }
    void TearDown() override {
        Engine::Resources::Unregister(SortingCellPath(0));
        SublevelsFixture::TearDown();
    }

    // Changes to the shelf description must be made before this call. A second call overwrites the
    // pointers, so a test that builds again destroys the old root first.
    void Build(std::vector<std::string> layouts) {
        {
            Engine::BuildScope scope;
            root = Engine::GameObject::Create("LevelSorting");
            BuildLevelSorting(*root, shelf, layouts);
        }
        level = root->GetComponent<LevelSorting>();
        controller = level->_levelSortingController.Get();
    }
    /// Built, the sublevel loaded and play started.
    void Play(std::vector<std::string> layouts, int sublevel = 0) {
        Build(std::move(layouts));
        // The sublevel is chosen before FirstRun, which does the loading. Input stays locked until
        // Activate.
        level->SetSubLevel(sublevel);
        level->FirstRun();
        Step();
        level->Activate();
        Step();
    }

    SortingElementContainer* CellAt(int c, int r) const { return controller->Cell(c, r); }
    int ColourAt(int c, int r) const { return CellAt(c, r)->ColorType(); }

    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 p = controller->_targetCamera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    Vector2 ScreenOfCell(int c, int r) const { return ScreenOf(CellAt(c, r)->transform()->position()); }

    void Press(Vector2 at) {
        Engine::Input::Simulated().TouchDown(0, at);
        Step();
    }
    // Moves in equal parts from the last recorded point, so that the drag is seen along its path:
    // with 6 frames the third stands halfway, and the sixth exactly on the target.
    void MoveTo(Vector2 at, int frames = 6) {
        const Vector2 from = last;
        for (int i = 1; i <= frames; ++i) {
            Engine::Input::Simulated().TouchMove(0, from + (at - from) * (static_cast<float>(i) / frames));
            Step();
        }
        last = at;
    }
    void Release() {
        Engine::Input::Simulated().TouchUp(0);
        Step();
    }
    /// Press on a cell, move to a screen point, let go.
    void Drag(int c, int r, Vector2 to) {
        // The start point is recorded first, since MoveTo would otherwise begin from wherever the
        // previous drag ended.
        last = ScreenOfCell(c, r);
        Press(last);
        MoveTo(to);
        Release();
    }
    void Drag(int c, int r, int toC, int toR) { Drag(c, r, ScreenOfCell(toC, toR)); }

    SorterShelfLayout shelf;
    Engine::GameObject* root = nullptr;
    LevelSorting* level = nullptr;
    LevelSortingController* controller = nullptr;
    Vector2 last;
};

}  // namespace SorterTest
