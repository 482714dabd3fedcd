#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Sublevels {

/// The numbers of one shelf look as stored in "levels/sorter/SortingVariants": the grid's
/// spacing and offsets, the cells' scale, the lift of a piece in hand and the size of a piece's
/// touch area.
struct SortingVariantLayout {
    float _xDist = 6;
    float _yDist = 16;
    float _xOffset = 16;
    float _yOffset = 0;
    float _zOffset = -105;
    float movingObjectsSize = 1;
    Engine::Vector3 dragPosOffsetVector{0, 0, 5};
    float pieceSize = 4;
    TAVRICK_RECORD(_xDist, _yDist, _xOffset, _yOffset, _zOffset, movingObjectsSize, dragPosOffsetVector, pieceSize)
};

/// The sorter's shelf looks and the one in use.
class SorterShelfLayout : public Engine::ScriptableObject {
public:
    static constexpr size_t MaxVariants = 8;

    std::vector<SortingVariantLayout> variants;
    int currentConfigurationNum = 0;
    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, variants, currentConfigurationNum)

    /// Keeps at most `MaxVariants` looks whose numbers are finite and within the shelf's room,
    /// one log line per drop; a look in use that is gone falls back to the first.
    void Sanitize(std::string_view source);
};

/// The colours a sorter piece can show, in colour-number order (the names of its colour objects).
inline constexpr const char* kSortingColourNames[] = {"Red", "Blue", "Green", "Yellow", "Purple"};

/// Registers the sorter's cell templates (one per shelf look), and the level object
/// "Sublevels/LevelSorting" with the layout texts under "levels/sorter/layouts" (in path
/// order), and puts the level object under the game scene's level manager.
void RegisterSorter();

/// The builders, for tests and tools. The shelf layout is taken as it is: sanitise it first.
void BuildSortingCell(Engine::GameObject& root, float pieceSize);
void BuildLevelSorting(Engine::GameObject& root, const SorterShelfLayout& shelf, const std::vector<std::string>& layouts);
std::string SortingCellPath(int variant);

}  // namespace Tavrick::Sublevels
