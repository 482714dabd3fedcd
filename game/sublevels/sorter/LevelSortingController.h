#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "engine/physics/Physics.h"
#include "game/sublevels/sorter/ConfigurationVariant.h"
#include "game/sublevels/sorter/LevelSortingSave.h"

namespace Engine {
class Camera;
class GameObject;
}

namespace Tavrick::Sublevels {

class SortingElementContainer;
class SortingMovingObject;

/// The sorter's shelf: a grid of 4 columns by 5 rows of cells built from the selected
/// configuration variant, the drag of one piece at a time by the pointer, the win check after
/// every drop and the win bounce.
class LevelSortingController : public Engine::Behaviour {
public:
    static constexpr int _numRows = LevelSortingSave::Rows;
    static constexpr int _numColumns = LevelSortingSave::Columns;
    /// The drag plane's object name and the pieces' collider tag.
    static constexpr const char* DragPlaneName = "Coordinates Quad";
    static constexpr const char* PieceTag = "SortingElementObject";
    static constexpr float MaxPointerDistance = 500.0f;

    /// The cell template; every load replaces it by the selected variant's.
    Engine::Ref<Engine::Prefab> _sortingElementContainer;
    /// [column][row].
    std::array<std::array<Engine::Ref<SortingElementContainer>, _numRows>, _numColumns> _elementsStructure;
    std::vector<ConfigurationVariant> configurationVariants;
    int currentConfigurationNum = 0;
    float _xDist = 6;
    float _yDist = 16;
    float _xOffset = 16;
    float _yOffset = 0;
    float _zOffset = -105;
    /// While true the pointer is ignored.
    bool lockInput = false;
    Engine::Ref<Engine::Camera> _targetCamera;
    /// The drop radius.
    float _minimalCheckContainerDist = 4.5f;
    Engine::Ref<SortingElementContainer> _currentContainer;
    bool _isDragging = false;
    Engine::Vector3 _dragInitialMousePos;
    Engine::Vector3 _currentMousePos;
    Engine::Ref<SortingMovingObject> _dragTargetMovingObject;
    Engine::Ref<SortingElementContainer> _currentHighlightedContainer;
    /// Raised at the end of the win bounce.
    Engine::Event<> OnLevelCompletedHandler;
    /// One layout text per sublevel.
    std::vector<std::string> levelsJSONArray;
    bool _isInitialized = false;
    std::vector<Engine::Ref<Engine::GameObject>> objectsToDeleteOnStart;

    /// Loads layout `levelNum` (wrapped into the list) on fresh cells; a refused layout is
    /// skipped for the next valid one.
    void LoadLevelJSONByNum(int levelNum);
    /// Builds the grid once.
    void InitialiseStructure();
    void HighlightOneElement(SortingElementContainer* cell);
    /// Authoring: logs 20 shuffled layouts made from a solved grid.
    void GenerateJSONLevels();
    /// The number of layout texts; 0 when none of them can be loaded.
    int TotalSubLevels();

    /// One frame of pointer handling (what each frame runs while input is not locked).
    void ProcessPointer();
    /// Finds the drop target near `position` (the piece's local position) and highlights it.
    void CheckForCloseContainer(Engine::Vector3 position);
    /// True and the win bounce started when every row is empty or of one colour.
    bool CheckIfWin();

    /// Where cell (c, r) stands in the controller's space.
    Engine::Vector3 CellLocalPosition(int c, int r) const;
    SortingElementContainer* Cell(int c, int r) const;
    /// The layout shown since the last load, or -1.
    int LoadedLayout() const { return _loadedLayout; }
    /// How many colours the cells' pieces can show (0 before the grid is built).
    int ColorsCount() const;
    bool IsWinRunning() const { return _winStarted; }

    /// Authoring helpers (the generator's steps).
    std::string GenerateLevelJSON() const;
    std::string ShuffleMovingObjectsInSlots();
    void CleanOneRow(int r);
    void AssignColorTypeToRow(int r, int color);
    void SwitchObjectsIn2Containers(SortingElementContainer& first, SortingElementContainer& second);

protected:
    void Start() override;
    void Update() override;

private:
    void InitiateStructure2DArray();
    void UpdateConfigurationVariant();
    const ConfigurationVariant* SelectedVariant();
    void DestroyCells();
    void CancelDrag();
    void CheckLayouts();
    Engine::Task<void> LevelCompletedEnumerator();
    Engine::Task<void> BounceRowEnumerator(int r);

    std::vector<Engine::RaycastHit> _hits;
    std::vector<std::string> _checkedTexts;
    int _checkedColors = -1;
    std::vector<std::optional<LevelSortingSave>> _layouts;
    int _loadedLayout = -1;
    bool _winStarted = false;
    Engine::RoutineHandle _winRoutine;
    bool _variantWarned = false;
};

}  // namespace Tavrick::Sublevels
