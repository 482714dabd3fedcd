#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Sublevels {

class SortingMovingObject;

/// A cell of the sorter grid. It owns exactly one piece for its whole life; an empty cell has
/// its piece hidden.
class SortingElementContainer : public Engine::Behaviour {
public:
    Engine::Ref<SortingMovingObject> currentMovingObject;
    /// The highlight shown while the cell is the drop target.
    Engine::Ref<Engine::GameObject> _frame;
    bool isEmpty = true;
    Engine::Ref<Engine::GameObject> indicator_1;
    Engine::Ref<Engine::GameObject> indicator_2;

    void ActivateHighlight();
    void DeactivateHighlight();
    /// Hides the piece back in the cell (world position kept) and empties the cell.
    SortingMovingObject* DeleteMovingObject();
    /// Shows the cell's own piece at the cell's centre with the colour of `source`.
    void AddMovingObject(const SortingMovingObject& source);
    /// Shows `indicator_2` exactly when the cell holds a piece.
    void CheckIfEmpty();
    /// The win bounce of the cell's piece.
    void DoBounce();

    /// The colour the cell shows, -1 when empty.
    int ColorType() const;

protected:
    void Awake() override;

private:
    Engine::Task<void> BounceSequenceEnumerator();
};

}  // namespace Tavrick::Sublevels
