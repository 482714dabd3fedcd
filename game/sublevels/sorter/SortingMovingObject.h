#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Sublevels {

class SortingElementContainer;

/// A coloured piece of the sorter: one child object per colour, of which the piece's colour
/// shows. Each piece belongs to one cell for its whole life; a move copies its colour.
class SortingMovingObject : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> _colorTypesObjects;
    int currentColorTypeNum = -1;
    /// Set by the cell when it is created.
    Engine::Ref<SortingElementContainer> currentContainer;
    /// The lift given when the piece is picked up; the grid builder sets the variant's.
    Engine::Vector3 dragPosOffsetVector{0, 1, 0};
    /// Local position in the controller's space at the start of the drag, lift included.
    Engine::Vector3 initialPosition;

    /// Shows colour `n` (and the piece, its cell then not empty); -1 hides the piece and empties
    /// its cell. A number with no colour object reads as -1.
    void SetColorType(int n);
    /// Raises the piece by its lift (it is a child of the controller by now).
    void StartDragging();
    /// Back where it was taken, and a child of `origin` again.
    void ReturnToContainer(SortingElementContainer& origin);
    /// Moves the colour into `target`: the target's own piece shows it, this one is hidden
    /// back in its own cell, which is then empty.
    void PasteIntoContainer(SortingElementContainer& target);

    int ColorsCount() const { return static_cast<int>(_colorTypesObjects.size()); }
};

}  // namespace Tavrick::Sublevels
