/*
 * Builds the sorter sublevel in code from stored numbers and registers the results as prefabs.
 * RegisterSorter copies the stored shelf layout, has Sanitize drop unusable looks, then registers
 * one cell prefab per look ahead of the level prefab, whose builder loads those cells by path.
 * That builder can run after RegisterSorter has returned, so its closure shares ownership of the
 * layout and the layout texts. BuildLevelSorting sets up the controller, boards, drag plane and
 * camera, while BuildSortingCell makes one cell with its piece.
 */
#include "game/sublevels/sorter/SorterRegistration.h"

#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/levels/flow/GameScene.h"
#include "game/sublevels/sorter/LevelSorting.h"
#include "game/sublevels/sorter/LevelSortingController.h"
#include "game/sublevels/sorter/SortingElementContainer.h"
#include "game/sublevels/sorter/SortingMovingObject.h"

namespace Tavrick::Sublevels {

TAVRICK_ASSET_RECORD_JSON(SorterShelfLayout)

using Engine::GameObject;
using Engine::Vector3;

namespace {

constexpr const char* kShelfPath = "levels/sorter/SortingVariants";
constexpr const char* kLayoutsFolder = "levels/sorter/layouts";
constexpr const char* kLevelPath = "Sublevels/LevelSorting";
// The shelf stands apart from the city, so the pointer's ray meets nothing else near it.
const Vector3 kShelfPlace{0, 1000, 0};

GameObject* Child(const std::string& name, Engine::Transform* parent, Vector3 at = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

bool Within(float v, float bound) { return std::isfinite(v) && std::fabs(v) <= bound; }

}  // namespace

void SorterShelfLayout::Sanitize(std::string_view source) {
    std::vector<SortingVariantLayout> kept;
    for (size_t i = 0; i < variants.size(); ++i) {
        const SortingVariantLayout& v = variants[i];
        const Vector3 lift = v.dragPosOffsetVector;
        // The size test counts looks already kept, not looks read: a bad entry uses up none of the
        // eight places, and a ninth good one is dropped with a warning.
        const bool ok = kept.size() < MaxVariants && Within(v._xDist, 100) && Within(v._yDist, 100) &&
                        Within(v._xOffset, 1000) && Within(v._yOffset, 1000) && Within(v._zOffset, 1000) &&
                        std::isfinite(v.movingObjectsSize) && v.movingObjectsSize >= 0.05f &&
                        v.movingObjectsSize <= 20 && Within(lift.x, 100) && Within(lift.y, 100) &&
                        Within(lift.z, 100) && std::isfinite(v.pieceSize) && v.pieceSize >= 0.1f && v.pieceSize <= 50;
        if (!ok) {
            Engine::Debug::LogWarning("SorterShelfLayout " + std::string(source) + ": shelf look " + std::to_string(i) +
                                      " left out");
            continue;
        }
        kept.push_back(v);
    }
    variants = std::move(kept);
    if (currentConfigurationNum < 0 || currentConfigurationNum >= static_cast<int>(variants.size())) {
        // An empty list with index 0 is the plain default state and stays quiet; index 3 with two
        // looks kept is reported before it is reset.
        if (!variants.empty() || currentConfigurationNum != 0)
            Engine::Debug::LogWarning("SorterShelfLayout " + std::string(source) + ": shelf look " +
                                      std::to_string(currentConfigurationNum) + " in use is not there; the first used");
        currentConfigurationNum = 0;
    }
}

std::string SortingCellPath(int variant) { return "Sublevels/Sorter/Cell_" + std::to_string(variant); }

// Links the cell and its piece both ways, because the cell shows and hides the piece while the
// piece's SetColorType updates the cell's isEmpty.
void BuildSortingCell(GameObject& root, float pieceSize) {
    auto* cell = root.AddComponent<SortingElementContainer>();
    GameObject* frame = Child("Frame", root.transform());
    frame->SetActive(false);
    cell->_frame = frame;
    for (int i = 1; i <= 2; ++i) {
        GameObject* indicator = Child("Indicator_" + std::to_string(i), root.transform());
        indicator->SetActive(false);
        (i == 1 ? cell->indicator_1 : cell->indicator_2) = indicator;
    }

    GameObject* pieceObject = Child("Piece", root.transform());
    pieceObject->tag = LevelSortingController::PieceTag;
    pieceObject->AddComponent<Engine::BoxCollider>()->SetSize({pieceSize, pieceSize, 2});
    auto* piece = pieceObject->AddComponent<SortingMovingObject>();
    // The order matters: SetColorType uses a colour's number as the index into _colorTypesObjects,
    // so 2 must be Green. The colour objects stay hidden until a colour is set.
    for (const char* colour : kSortingColourNames) {
        GameObject* look = Child(colour, pieceObject->transform());
        look->AddComponent<Engine::MeshRenderer>();
        look->SetActive(false);
        piece->_colorTypesObjects.emplace_back(look);
    }
    piece->currentContainer = cell;
    cell->currentMovingObject = piece;
    cell->isEmpty = false;
}

void BuildLevelSorting(GameObject& root, const SorterShelfLayout& shelf, const std::vector<std::string>& layouts) {
    root.name = "LevelSorting";
    auto* level = root.AddComponent<LevelSorting>();
    GameObject* controllerObject = Child("SortingController", root.transform(), kShelfPlace);
    auto* controller = controllerObject->AddComponent<LevelSortingController>();
    level->_levelSortingController = controller;
    controller->levelsJSONArray = layouts;
    controller->currentConfigurationNum = shelf.currentConfigurationNum;
    controller->_sortingElementContainer = Engine::Resources::TryLoad<Engine::Prefab>(SortingCellPath(0));

    // Used for the drag plane and the camera only if no look has the current index, as with an
    // empty list; otherwise the loop replaces it with that look's centre.
    Vector3 middle{10, 17, -105};
    for (size_t i = 0; i < shelf.variants.size(); ++i) {
        const SortingVariantLayout& v = shelf.variants[i];
        ConfigurationVariant variant;
        variant._xDist = v._xDist;
        variant._yDist = v._yDist;
        variant._xOffset = v._xOffset;
        variant._yOffset = v._yOffset;
        variant._zOffset = v._zOffset;
        variant.movingObjectsSize = v.movingObjectsSize;
        variant.dragPosOffsetVector = v.dragPosOffsetVector;
        // The look's index names its cell prefab, so the cells must be registered before this
        // runs, from the same list in the same order.
        variant.targetSortingContainer = Engine::Resources::TryLoad<Engine::Prefab>(SortingCellPath(static_cast<int>(i)));
        // The shelf board stands behind the grid's middle.
        const float shift = v._xDist * LevelSortingController::_numRows * 0.5f;
        // Both axes subtract the same shift, which comes from _xDist. With the default look and a
        // _numRows of 5 the shift is 6 * 5 * 0.5 = 15, giving x = 16 + 9 - 15 = 10 and y = 0 + 32
        // - 15 = 17, the starting value of middle.
        const Vector3 centre{v._xOffset + v._xDist * 1.5f - shift, v._yOffset + v._yDist * 2.0f - shift, v._zOffset};
        GameObject* board = Child("Shelf_" + std::to_string(i), controllerObject->transform(), centre + Vector3(0, 0, -3));
        board->AddComponent<Engine::MeshRenderer>();
        board->SetActive(false);
        variant.targetShelf = board;
        controller->configurationVariants.push_back(variant);
        if (static_cast<int>(i) == shelf.currentConfigurationNum) middle = centre;
    }

    // The drag plane lies in the grid's plane, wide enough for every look.
    GameObject* plane = Child(LevelSortingController::DragPlaneName, controllerObject->transform(), middle);
    plane->AddComponent<Engine::BoxCollider>()->SetSize({400, 400, 0.2f});

    // The camera faces the shelf from the side a lifted piece rises to.
    GameObject* cam = Child("SorterCamera", controllerObject->transform(), middle + Vector3(0, 0, 85));
    // With the default look the camera sits at z -105 + 85 = -20 in the controller's space, and
    // the half turn points it back at the board at z -108.
    cam->transform()->SetLocalEulerAngles({0, 180, 0});
    controller->_targetCamera = cam->AddComponent<Engine::Camera>();
}

void RegisterSorter() {
    auto shelf = std::make_shared<SorterShelfLayout>();
    if (auto* stored = Engine::Resources::Load<SorterShelfLayout>(kShelfPath)) {
        // Copied into a fresh object, so Sanitize and the default look added below leave the
        // loaded asset as stored.
        shelf->variants = stored->variants;
        shelf->currentConfigurationNum = stored->currentConfigurationNum;
    }
    shelf->Sanitize(kShelfPath);
    // At least one look must exist, or no cell prefab would be registered. Sanitize has already
    // set the index to 0 for an empty list, so it fits the default look.
    if (shelf->variants.empty()) shelf->variants.emplace_back();
    for (size_t i = 0; i < shelf->variants.size(); ++i) {
        const float size = shelf->variants[i].pieceSize;
        Engine::Resources::RegisterPrefab(SortingCellPath(static_cast<int>(i)),
                                          [size](GameObject& root) { BuildSortingCell(root, size); });
    }
    auto layouts = std::make_shared<std::vector<std::string>>();
    for (Engine::TextAsset* text : Engine::Resources::LoadAll<Engine::TextAsset>(kLayoutsFolder))
        layouts->push_back(text->text);
    auto build = [shelf, layouts](GameObject& root) { BuildLevelSorting(root, *shelf, *layouts); };
    Engine::Resources::RegisterPrefab(kLevelPath, build);
    Game::Levels::AddGameSceneLevel("LevelSorting", build);
}

}  // namespace Tavrick::Sublevels
