#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Sublevels {

/// One look of the sorter shelf: the grid's spacing and offsets, the shelf shown, the cell
/// template the grid is built from, the cells' scale and the lift of a piece in hand.
struct ConfigurationVariant {
    float _xDist = 6;
    float _yDist = 16;
    float _xOffset = 16;
    float _yOffset = 0;
    float _zOffset = -105;
    Engine::Ref<Engine::GameObject> targetShelf;
    /// Its root carries a `SortingElementContainer`.
    Engine::Ref<Engine::Prefab> targetSortingContainer;
    float movingObjectsSize = 1;
    Engine::Vector3 dragPosOffsetVector{0, 0, 5};
};

}  // namespace Tavrick::Sublevels
