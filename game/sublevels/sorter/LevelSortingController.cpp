/*
 * Builds the shelf's cells, colours their pieces from a layout, moves pieces by pointer and
 * detects the solved grid. A load cancels any drag, rebuilds the cells and only then checks the
 * layouts, because the colour count that bounds them is read from a built piece. While input is
 * unlocked, each frame casts a ray; the dragged piece, its origin cell and the highlighted target
 * carry the state from press to release. A drop into another cell runs the win check, which starts
 * a timed bounce that ends by raising the completion event.
 */
#include "game/sublevels/sorter/LevelSortingController.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/levels/progression/SublevelNumber.h"
#include "game/sublevels/sorter/SortingElementContainer.h"
#include "game/sublevels/sorter/SortingMovingObject.h"

namespace Tavrick::Sublevels {

using Engine::Vector3;

namespace {

constexpr const char* kLog = "LevelSortingController: ";
constexpr double kRowStep = 0.03;
constexpr double kCellStep = 0.07;
constexpr double kAfterRows = 1.0;
constexpr int kShuffleMoves = 20;
constexpr int kGeneratedLayouts = 20;

}  // namespace

// The listed objects are only deactivated here; they are not destroyed.
void LevelSortingController::Start() {
    for (const auto& ref : objectsToDeleteOnStart)
        if (Engine::GameObject* go = ref.Get()) go->SetActive(false);
}

Vector3 LevelSortingController::CellLocalPosition(int c, int r) const {
    // Both coordinates are shifted by half of the horizontal spacing times the row count.
    const float shift = _xDist * static_cast<float>(_numRows) * 0.5f;
    // With the default spacing and offsets the shift is 6 * 5 * 0.5 = 15, so columns stand at x =
    // 1, 7, 13, 19 and rows at y = -15, 1, 17, 33, 49.
    return {_xOffset + _xDist * static_cast<float>(c) - shift, _yOffset + _yDist * static_cast<float>(r) - shift,
            _zOffset};
}

// Null means either a position outside the grid or a slot with no cell, so callers test the result
// before using it.
SortingElementContainer* LevelSortingController::Cell(int c, int r) const {
    if (c < 0 || c >= _numColumns || r < 0 || r >= _numRows) return nullptr;
    return _elementsStructure[static_cast<size_t>(c)][static_cast<size_t>(r)].Get();
}

// One piece answers for the whole grid, as the cells are copies of one template. With 0 colours
// every layout is refused: a piece's number is out of range, and a layout of -1 entries alone
// holds no piece.
int LevelSortingController::ColorsCount() const {
    const SortingElementContainer* cell = Cell(0, 0);
    const SortingMovingObject* piece = cell ? cell->currentMovingObject.Get() : nullptr;
    return piece ? piece->ColorsCount() : 0;
}

// Null only when there are no variants; a number out of range falls back to the first one and is
// logged once per controller. The pointer leads into `configurationVariants`, so it must not be
// kept across a change to that vector.
const ConfigurationVariant* LevelSortingController::SelectedVariant() {
    if (configurationVariants.empty()) return nullptr;
    const int count = static_cast<int>(configurationVariants.size());
    if (currentConfigurationNum < 0 || currentConfigurationNum >= count) {
        if (!_variantWarned)
            Engine::Debug::LogWarning(std::string(kLog) + "configuration " + std::to_string(currentConfigurationNum) +
                                          " outside 0.." + std::to_string(count - 1) + ", configuration 0 used",
                                      this);
        _variantWarned = true;
        return &configurationVariants.front();
    }
    return &configurationVariants[static_cast<size_t>(currentConfigurationNum)];
}

void LevelSortingController::InitialiseStructure() {
    if (_isInitialized) return;
    // Set before building, so a failed build is not retried by another call here; a later
    // UpdateConfigurationVariant does build again.
    _isInitialized = true;
    InitiateStructure2DArray();
}

void LevelSortingController::InitiateStructure2DArray() {
    Engine::Prefab* cellTemplate = _sortingElementContainer.Get();
    if (!cellTemplate) {
        Engine::Debug::LogError(std::string(kLog) + "no cell template; the grid stays empty", this);
        return;
    }
    const ConfigurationVariant* variant = SelectedVariant();
    for (int c = 0; c < _numColumns; ++c)
        for (int r = 0; r < _numRows; ++r) {
            Engine::GameObject* copy = Engine::Instantiate(*cellTemplate, transform());
            auto* cell = copy ? copy->GetComponent<SortingElementContainer>() : nullptr;
            if (!cell) {
                Engine::Debug::LogError(std::string(kLog) + "cell template has no SortingElementContainer", this);
                if (copy) Engine::Destroy(copy);
                // Stops at the first unusable copy. Cells already placed stay, and the remaining
                // slots hold nothing.
                return;
            }
            copy->name = "SortingCell";
            _elementsStructure[static_cast<size_t>(c)][static_cast<size_t>(r)] = cell;
            if (SortingMovingObject* piece = cell->currentMovingObject.Get()) {
                // The back link is what ProcessPointer reads on a pick-up to learn which cell the
                // piece came from.
                piece->currentContainer = cell;
                if (variant) piece->dragPosOffsetVector = variant->dragPosOffsetVector;
            }
            // Cells are children of the controller, so this position shares its space with the
            // dragged piece, and CheckForCloseContainer can compare the two directly.
            copy->transform()->SetLocalPosition(CellLocalPosition(c, r));
            const float size = variant ? variant->movingObjectsSize : 1.0f;
            copy->transform()->SetLocalScale({size, size, size});
        }
}

void LevelSortingController::DestroyCells() {
    for (auto& column : _elementsStructure)
        for (auto& ref : column) {
            if (SortingElementContainer* cell = ref.Get()) {
                // Out of every query at once; the object itself goes at the end of the frame.
                cell->gameObject()->SetActive(false);
                Engine::Destroy(cell->gameObject());
            }
            // Cleared even though a rebuild normally follows: if that rebuild stops early, Cell
            // gives null instead of a cell that is on its way out.
            ref.Reset();
        }
}

void LevelSortingController::UpdateConfigurationVariant() {
    if (const ConfigurationVariant* variant = SelectedVariant()) {
        _xDist = variant->_xDist;
        _yDist = variant->_yDist;
        _xOffset = variant->_xOffset;
        _yOffset = variant->_yOffset;
        _zOffset = variant->_zOffset;
        // All shelves are hidden before the selected one is shown. In the other order, a shelf
        // shared by two variants could be switched off again by the loop.
        for (const ConfigurationVariant& other : configurationVariants)
            if (Engine::GameObject* shelf = other.targetShelf.Get()) shelf->SetActive(false);
        if (Engine::GameObject* shelf = variant->targetShelf.Get()) shelf->SetActive(true);
        // A variant without its own template keeps the one already in use.
        if (variant->targetSortingContainer) _sortingElementContainer = variant->targetSortingContainer;
    }
    // Existing cells were placed with the old spacing and template, so they are replaced. Before
    // the first build only the fields change, and InitialiseStructure uses them later.
    if (_isInitialized) {
        DestroyCells();
        InitiateStructure2DArray();
    }
}

void LevelSortingController::CancelDrag() {
    // A piece in hand belongs to its cell: put it back so it goes with the cell.
    if (_isDragging)
        if (SortingMovingObject* piece = _dragTargetMovingObject.Get())
            if (SortingElementContainer* origin = _currentContainer.Get()) piece->ReturnToContainer(*origin);
    _isDragging = false;
    _dragTargetMovingObject.Reset();
    _currentContainer.Reset();
    _currentHighlightedContainer.Reset();
}

void LevelSortingController::CheckLayouts() {
    const int colors = ColorsCount();
    // Parsing is repeated only when the colour count or any text differs from the last check. The
    // initial -1 can never equal a real count, so the first call always parses.
    if (_checkedColors == colors && _checkedTexts == levelsJSONArray) return;
    _checkedColors = colors;
    _checkedTexts = levelsJSONArray;
    _layouts.clear();
    for (size_t i = 0; i < levelsJSONArray.size(); ++i) {
        std::string why;
        // A refused text still takes a slot, as an empty optional, so that indices in `_layouts`
        // match those in `levelsJSONArray`.
        _layouts.push_back(LevelSortingSave::Parse(levelsJSONArray[i], colors, &why));
        if (!_layouts.back())
            Engine::Debug::LogWarning(std::string(kLog) + "layout " + std::to_string(i) + " refused: " + why, this);
    }
}

// On an unbuilt shelf this query also builds the grid, since the layouts cannot be judged without
// the pieces' colour count.
int LevelSortingController::TotalSubLevels() {
    if (levelsJSONArray.empty()) return 0;
    if (!_isInitialized) {
        // The pieces' colours bound the layouts: the grid of the selected variant tells them.
        InitialiseStructure();
        UpdateConfigurationVariant();
    }
    CheckLayouts();
    for (const auto& layout : _layouts)
        if (layout) return static_cast<int>(levelsJSONArray.size());
    return 0;
}

void LevelSortingController::LoadLevelJSONByNum(int levelNum) {
    // The routine that raises the completion event is stopped first, so a win from the previous
    // attempt cannot complete the newly loaded one. Clearing `_winStarted` lets the new attempt
    // win in its turn.
    _winRoutine.Stop();
    _winRoutine = {};
    _winStarted = false;
    // Has to come before the rebuild: a piece in hand is parented to the controller, and
    // DestroyCells goes through the cells only.
    CancelDrag();
    // Reset before anything can fail, so an early return leaves -1 rather than the previous
    // layout's number.
    _loadedLayout = -1;
    const int count = static_cast<int>(levelsJSONArray.size());
    if (count == 0) {
        Engine::Debug::LogError(std::string(kLog) + "no layouts to load", this);
        return;
    }
    const int index = Game::Levels::WrapSublevelNumber(levelNum, count);
    // Sets the flag that makes the next call rebuild the cells. On a first load the grid is
    // therefore built here and then replaced using the selected variant's values.
    if (!_isInitialized) InitialiseStructure();
    UpdateConfigurationVariant();
    CheckLayouts();
    int chosen = -1;
    // Tries each layout at most once, going round from the wanted one. With 5 layouts, index 3
    // wanted and 3 and 4 refused, the candidates are 3, 4, then (3 + 2) % 5 = 0.
    for (int step = 0; step < count && chosen < 0; ++step) {
        const int candidate = (index + step) % count;
        if (_layouts[static_cast<size_t>(candidate)]) chosen = candidate;
    }
    if (chosen < 0) {
        Engine::Debug::LogError(std::string(kLog) + "none of the " + std::to_string(count) + " layouts can be loaded",
                                this);
        return;
    }
    if (chosen != index)
        Engine::Debug::LogWarning(std::string(kLog) + "layout " + std::to_string(index) + " skipped for layout " +
                                      std::to_string(chosen),
                                  this);
    const LevelSortingSave& layout = *_layouts[static_cast<size_t>(chosen)];
    for (int c = 0; c < _numColumns; ++c)
        for (int r = 0; r < _numRows; ++r)
            if (SortingElementContainer* cell = Cell(c, r)) {
                cell->DeactivateHighlight();
                if (SortingMovingObject* piece = cell->currentMovingObject.Get()) piece->SetColorType(layout.ColorAt(c, r));
            }
    _loadedLayout = chosen;
}

// Passing null just clears every highlight.
void LevelSortingController::HighlightOneElement(SortingElementContainer* cell) {
    for (const auto& column : _elementsStructure)
        for (const auto& ref : column)
            if (SortingElementContainer* each = ref.Get()) each->DeactivateHighlight();
    if (cell) cell->ActivateHighlight();
}

void LevelSortingController::Update() {
    if (!lockInput) ProcessPointer();
}

// Order matters within a frame: the hits refresh the pointer position, the press stores it as the
// drag's start, a release ends the frame's work, and otherwise the piece follows.
void LevelSortingController::ProcessPointer() {
    Engine::Camera* camera = _targetCamera.Get();
    if (!camera) return;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::mousePosition());
    Engine::Physics::RaycastAll(ray, _hits, MaxPointerDistance);

    // 2. The drag plane's point, and the piece under the pointer. The hits come nearest first:
    // the first piece is the one the player sees on top.
    bool found = false;
    // The loop runs through all hits even after a piece is found, as the drag plane may lie behind
    // that piece. If the plane is not hit, the last pointer position stays in use.
    for (const Engine::RaycastHit& hit : _hits) {
        Engine::GameObject* go = hit.gameObject();
        if (!go) continue;
        if (go->name == DragPlaneName) _currentMousePos = transform()->InverseTransformPoint(hit.point);
        // During a drag the piece and its origin are left alone, so passing over other pieces
        // cannot swap what is in hand.
        if (!found && !_isDragging && go->CompareTag(PieceTag))
            if (auto* piece = go->GetComponent<SortingMovingObject>()) {
                _dragTargetMovingObject = piece;
                _currentContainer = piece->currentContainer;
                found = true;
            }
    }

    // 3. The press picks the piece up.
    SortingMovingObject* piece = _dragTargetMovingObject.Get();
    // `found` is needed besides `piece`, because the target from an earlier frame stays set after
    // the pointer has left it.
    if (found && piece && Engine::Input::GetMouseButtonDown(0)) {
        _isDragging = true;
        _dragInitialMousePos = _currentMousePos;
        // Moves the piece into the controller's space, where the pointer position and the cells'
        // positions are also measured; the flag keeps its place in the world.
        piece->transform()->SetParent(transform(), true);
        piece->StartDragging();
    }

    // 4. The release drops it.
    if (Engine::Input::GetMouseButtonUp(0)) {
        if (!_isDragging) return;
        _isDragging = false;
        SortingElementContainer* origin = _currentContainer.Get();
        SortingElementContainer* target = _currentHighlightedContainer.Get();
        if (!piece || !origin) return;
        if (target) {
            piece->PasteIntoContainer(*target);
            // Both cells' flags are brought up to date with the move, since the next search for a
            // drop target accepts only cells marked empty.
            target->isEmpty = false;
            target->DeactivateHighlight();
            _currentHighlightedContainer.Reset();
            origin->isEmpty = true;
            CheckIfWin();
        } else {
            piece->ReturnToContainer(*origin);
            origin->DeactivateHighlight();
        }
        return;
    }

    // 5. The piece follows the pointer in the shelf's plane, at its raised depth.
    if (_isDragging && piece) {
        // Only the pointer's travel since the press is added, so the piece keeps its offset from
        // the pointer. A press at (2, 3) with the pointer now at (5, 1) gives a move of (3, -2,
        // 0).
        const Vector3 moved{_currentMousePos.x - _dragInitialMousePos.x, _currentMousePos.y - _dragInitialMousePos.y,
                            0};
        piece->transform()->SetLocalPosition(piece->initialPosition + moved);
        CheckForCloseContainer(piece->transform()->localPosition());
    }
}

// Starts from no target each time, so a piece dragged away from a highlighted cell loses it and
// goes back to its origin on release.
void LevelSortingController::CheckForCloseContainer(Vector3 position) {
    HighlightOneElement(nullptr);
    _currentHighlightedContainer.Reset();
    const SortingElementContainer* origin = _currentContainer.Get();
    const float radius = _minimalCheckContainerDist;
    // Column by column; the first cell near enough wins, not the nearest.
    for (int c = 0; c < _numColumns; ++c)
        for (int r = 0; r < _numRows; ++r) {
            SortingElementContainer* cell = Cell(c, r);
            if (!cell || cell == origin || !cell->isEmpty) continue;
            const Vector3 at = cell->transform()->localPosition();
            const float dx = at.x - position.x;
            const float dy = at.y - position.y;
            // Compares squares and ignores depth, so the lift of the piece does not count. With
            // the default radius of 4.5 the limit is 20.25: offsets (3, 3) give 18 and pass, (4,
            // 3) give 25 and fail, and a distance of exactly 4.5 fails too.
            if (dx * dx + dy * dy >= radius * radius) continue;
            _currentHighlightedContainer = cell;
            cell->ActivateHighlight();
            return;
        }
}

bool LevelSortingController::CheckIfWin() {
    for (int r = 0; r < _numRows; ++r) {
        const SortingElementContainer* first = Cell(0, r);
        if (!first) return false;
        // Each row is compared with its own first cell only, so two rows of the same colour are
        // accepted, and the order of the rows is free.
        const int colour = first->ColorType();
        for (int c = 1; c < _numColumns; ++c) {
            const SortingElementContainer* cell = Cell(c, r);
            if (!cell || cell->ColorType() != colour) return false;
        }
    }
    Engine::Debug::Log("LEVEL COMPLETED");
    // One completion per attempt: a grid solved again during the bounce starts nothing more.
    if (_winStarted) return true;
    _winStarted = true;
    _winRoutine = StartCoroutine(LevelCompletedEnumerator(), "LevelCompletedEnumerator");
    return true;
}

// Rows start 0.03 s apart and the cells of a row 0.07 s apart, the first after one such wait.
// Nominally the last cell, column 3 of row 4, bounces at 0.12 + 0.28 = 0.40 s, and the event
// follows at 5 * 0.03 + 1.0 = 1.15 s, after all bounces have begun.
Engine::Task<void> LevelSortingController::LevelCompletedEnumerator() {
    for (int r = 0; r < _numRows; ++r) {
        StartCoroutine(BounceRowEnumerator(r), "BounceRowEnumerator");
        co_await Engine::WaitForSeconds(kRowStep);
    }
    co_await Engine::WaitForSeconds(kAfterRows);
    OnLevelCompletedHandler.Invoke();
}

Engine::Task<void> LevelSortingController::BounceRowEnumerator(int r) {
    for (int c = 0; c < _numColumns; ++c) {
        co_await Engine::WaitForSeconds(kCellStep);
        // The cell is looked up after the wait instead of being held across it, as a load may
        // replace the grid meanwhile.
        if (SortingElementContainer* cell = Cell(c, r)) cell->DoBounce();
    }
}

// --- authoring -------------------------------------------------------------------------------

void LevelSortingController::CleanOneRow(int r) {
    for (int c = 0; c < _numColumns; ++c)
        if (SortingElementContainer* cell = Cell(c, r)) cell->DeleteMovingObject();
}

void LevelSortingController::AssignColorTypeToRow(int r, int color) {
    for (int c = 0; c < _numColumns; ++c)
        if (SortingElementContainer* cell = Cell(c, r))
            if (SortingMovingObject* piece = cell->currentMovingObject.Get()) piece->SetColorType(color);
}

void LevelSortingController::SwitchObjectsIn2Containers(SortingElementContainer& first, SortingElementContainer& second) {
    SortingMovingObject* a = first.currentMovingObject.Get();
    SortingMovingObject* b = second.currentMovingObject.Get();
    if (!a || !b) return;
    // Emptiness is the cell's flag, not a missing piece: a pair in which either cell lacks a piece
    // object has already been turned away above.
    if (first.isEmpty) {
        first.AddMovingObject(*b);
        b->SetColorType(-1);
    } else if (second.isEmpty) {
        second.AddMovingObject(*a);
        a->SetColorType(-1);
    } else {
        // Two filled cells trade colour numbers while the piece objects stay where they are. The
        // first number is saved because the next call overwrites it.
        const int colour = a->currentColorTypeNum;
        a->SetColorType(b->currentColorTypeNum);
        b->SetColorType(colour);
    }
}

std::string LevelSortingController::GenerateLevelJSON() const {
    LevelSortingSave save;
    // Rows outside, columns inside: each entry is appended, so column c lands at index c, where
    // ColorAt reads it. A missing cell is written as -1, like an empty one.
    for (int r = 0; r < _numRows; ++r)
        for (int c = 0; c < _numColumns; ++c) {
            const SortingElementContainer* cell = Cell(c, r);
            save.Row(r).push_back(cell ? cell->ColorType() : -1);
        }
    return save.ToText();
}

std::string LevelSortingController::ShuffleMovingObjectsInSlots() {
    for (int move = 0; move < kShuffleMoves; ++move) {
        SortingElementContainer* first = Cell(Engine::Random::Range(0, _numColumns), Engine::Random::Range(0, _numRows));
        if (!first) break;
        SortingElementContainer* second = nullptr;
        // A grid of one cell or of empty cells only has no second cell to draw.
        for (int tries = 0; tries < 1000 && !second; ++tries) {
            SortingElementContainer* drawn =
                Cell(Engine::Random::Range(0, _numColumns), Engine::Random::Range(0, _numRows));
            // Two empty cells are drawn again, as exchanging them would use up a move without
            // changing the layout.
            if (drawn && drawn != first && !(drawn->isEmpty && first->isEmpty)) second = drawn;
        }
        if (second) SwitchObjectsIn2Containers(*first, *second);
    }
    return GenerateLevelJSON();
}

void LevelSortingController::GenerateJSONLevels() {
    InitialiseStructure();
    CleanOneRow(4);
    // Row 4 is cleared and rows 0 to 3 take colours 0 to 3, giving four pieces of each. That meets
    // Parse's demand for at least a row's worth of every colour used.
    for (int r = 0; r < 4; ++r) AssignColorTypeToRow(r, r);
    // The grid is not solved again between rounds, so each logged layout continues from the one
    // before it with up to 20 more exchanges.
    for (int i = 0; i < kGeneratedLayouts; ++i) Engine::Debug::Log(">> " + ShuffleMovingObjectsInSlots());
}

}  // namespace Tavrick::Sublevels
