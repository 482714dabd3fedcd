#include "app/autoplay/SorterDriver.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"

namespace Tavrick::Autoplay {

namespace {

// A finger of its own, apart from the taps on buttons and the driving hand.
constexpr int kFinger = 5;
constexpr int kMoveFrames = 14;
constexpr int kHoldFrames = 3;
constexpr int kSettleFrames = 8;
// Cells whose centres lie closer than this on screen stand in one row.
constexpr float kRowPixels = 20.0f;

// What the player sees of one cell: where it is on the screen and the colour it shows.
struct SeenCell {
    Engine::Vector2 screen;
    std::string colour;  // empty: an empty cell
    int row = 0;
};

Engine::Camera* ShelfView() {
    for (Engine::Camera* camera : Engine::Camera::allCameras())
        if (camera->isActiveAndEnabled() && camera->gameObject()->name == "SorterCamera") return camera;
    return nullptr;
}

// The colour a cell shows: the name of the shown look of its shown piece.
std::string ShownColour(Engine::Transform& cell) {
    Engine::Transform* piece = cell.Find("Piece");
    if (!piece || !piece->gameObject()->activeSelf()) return {};
    for (int i = 0; i < piece->childCount(); ++i) {
        Engine::GameObject* look = piece->GetChild(i)->gameObject();
        if (look->activeSelf()) return look->name;
    }
    return {};
}

std::vector<SeenCell> LookAtShelf(const Engine::Camera& camera) {
    std::vector<SeenCell> cells;
    for (Engine::Transform* t : Engine::FindObjectsOfType<Engine::Transform>()) {
        Engine::GameObject* go = t->gameObject();
        if (!go->activeInHierarchy() || go->name != "SortingCell") continue;
        const Engine::Vector3 p = camera.WorldToScreenPoint(t->position());
        if (p.z <= 0) continue;
        cells.push_back({{p.x, p.y}, ShownColour(*t), 0});
    }
    // Rows by height on the screen.
    std::sort(cells.begin(), cells.end(), [](const SeenCell& a, const SeenCell& b) { return a.screen.y < b.screen.y; });
    int row = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0 && cells[i].screen.y - cells[i - 1].screen.y > kRowPixels) ++row;
        cells[i].row = row;
    }
    return cells;
}

class SorterDriver : public Driver {
public:
    std::string_view Name() const override { return "sorter"; }

    bool Act(ScriptedPlayer&) override {
        if (_frame > 0) return Drag();
        Engine::Camera* camera = ShelfView();
        if (!camera || IsTextShown("TAP TO PLAY")) {
            _settle = kSettleFrames;
            return false;
        }
        if (_settle > 0) {
            --_settle;
            return false;
        }
        std::vector<SeenCell> cells = LookAtShelf(*camera);
        if (cells.empty()) return false;
        const SeenCell* from = nullptr;
        const SeenCell* to = nullptr;
        if (!PlanMove(cells, from, to)) return false;
        _from = from->screen;
        _to = to->screen;
        _frame = 1;
        Engine::Input::Simulated().TouchDown(kFinger, _from);
        return true;
    }

private:
    bool Drag() {
        ++_frame;
        if (_frame <= kMoveFrames) {
            const float t = static_cast<float>(_frame) / kMoveFrames;
            Engine::Input::Simulated().TouchMove(kFinger, _from + (_to - _from) * t);
        } else if (_frame <= kMoveFrames + kHoldFrames) {
            Engine::Input::Simulated().TouchMove(kFinger, _to);
        } else {
            Engine::Input::Simulated().TouchUp(kFinger);
            _frame = 0;
            _settle = kSettleFrames;
        }
        return true;
    }

    // Each colour gets the row that holds most of it already; a piece out of its row goes to
    // an empty cell of its row, or, when that row is full, a stranger there makes room first.
    static bool PlanMove(const std::vector<SeenCell>& cells, const SeenCell*& from, const SeenCell*& to) {
        const int rows = cells.back().row + 1;
        std::vector<std::string> colours;
        for (const SeenCell& c : cells)
            if (!c.colour.empty() && std::find(colours.begin(), colours.end(), c.colour) == colours.end())
                colours.push_back(c.colour);
        std::vector<int> rowOf(colours.size(), -1);
        std::vector<bool> rowTaken(static_cast<size_t>(rows), false);
        auto count = [&](const std::string& colour, int row) {
            return static_cast<int>(std::count_if(cells.begin(), cells.end(), [&](const SeenCell& c) {
                return c.row == row && c.colour == colour;
            }));
        };
        for (size_t assigned = 0; assigned < colours.size(); ++assigned) {
            int bestColour = -1, bestRow = -1, best = -1;
            for (size_t k = 0; k < colours.size(); ++k) {
                if (rowOf[k] >= 0) continue;
                for (int r = 0; r < rows; ++r) {
                    if (rowTaken[static_cast<size_t>(r)]) continue;
                    const int n = count(colours[k], r);
                    if (n > best) best = n, bestColour = static_cast<int>(k), bestRow = r;
                }
            }
            if (bestColour < 0) break;
            rowOf[static_cast<size_t>(bestColour)] = bestRow;
            rowTaken[static_cast<size_t>(bestRow)] = true;
        }
        auto targetRow = [&](const SeenCell& c) {
            const auto it = std::find(colours.begin(), colours.end(), c.colour);
            return it == colours.end() ? -1 : rowOf[static_cast<size_t>(it - colours.begin())];
        };
        auto emptyIn = [&](int row) -> const SeenCell* {
            for (const SeenCell& c : cells)
                if (c.row == row && c.colour.empty()) return &c;
            return nullptr;
        };
        const SeenCell* blocked = nullptr;
        for (const SeenCell& c : cells) {
            if (c.colour.empty() || c.row == targetRow(c)) continue;
            if (const SeenCell* hole = emptyIn(targetRow(c))) {
                from = &c;
                to = hole;
                return true;
            }
            if (!blocked) blocked = &c;
        }
        if (!blocked) return false;
        // Its row is full: move one of the strangers in it to an empty cell elsewhere.
        const int row = targetRow(*blocked);
        for (const SeenCell& c : cells) {
            if (c.row != row || c.colour.empty() || targetRow(c) == row) continue;
            for (const SeenCell& hole : cells)
                if (hole.colour.empty() && hole.row != row) {
                    from = &c;
                    to = &hole;
                    return true;
                }
        }
        return false;
    }

    int _frame = 0;
    int _settle = kSettleFrames;
    Engine::Vector2 _from, _to;
};

}  // namespace

std::unique_ptr<Driver> MakeSorterDriver() { return std::make_unique<SorterDriver>(); }

}  // namespace Tavrick::Autoplay
