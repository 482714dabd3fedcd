/*
 * Shows one colour object of a piece and carries that colour between cells. A drag starts with
 * StartDragging and ends with either ReturnToContainer or PasteIntoContainer.
 */
#include "game/sublevels/sorter/SortingMovingObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/sublevels/sorter/SortingElementContainer.h"

namespace Tavrick::Sublevels {

void SortingMovingObject::SetColorType(int n) {
    if (n < -1 || n >= ColorsCount()) n = -1;
    currentColorTypeNum = n;
    for (size_t i = 0; i < _colorTypesObjects.size(); ++i)
        if (Engine::GameObject* colour = _colorTypesObjects[i].Get()) colour->SetActive(static_cast<int>(i) == n);
    SortingElementContainer* cell = currentContainer.Get();
    if (n == -1) {
        if (cell) cell->isEmpty = true;
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (cell) cell->isEmpty = false;
}

void SortingMovingObject::StartDragging() {
    Engine::Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + dragPosOffsetVector);
    initialPosition = t->localPosition();
}

// initialPosition includes the lift, so the lift is taken off again: a start at z 0 with a lift of
// 5 was stored as 5 and returns to 0. The position is set before reparenting because it is
// measured in the space of the parent held during the drag.
void SortingMovingObject::ReturnToContainer(SortingElementContainer& origin) {
    Engine::Transform* t = transform();
    t->SetLocalPosition(initialPosition);
    t->SetLocalPosition(t->localPosition() - dragPosOffsetVector);
    t->SetParent(origin.transform(), true);
}

void SortingMovingObject::PasteIntoContainer(SortingElementContainer& target) {
    SortingElementContainer* own = currentContainer.Get();
    if (own) {
        // World position kept, so the piece takes its cell's scale again.
        transform()->SetParent(own->transform(), true);
        transform()->SetLocalPosition(Engine::Vector3::zero());
    }
    // A drop on the piece's own cell stops here; going on would hide the piece that has just been
    // put back.
    if (&target == own) return;
    // Must come before SetColorType(-1), which would wipe the colour that the target reads from
    // this piece.
    target.AddMovingObject(*this);
    // The colour has moved on: this piece hides in its own cell, which is empty now.
    SetColorType(-1);
}

}  // namespace Tavrick::Sublevels
