/*
 * Keeps one grid cell in step with its piece: whether it counts as empty, which colour it reports
 * and which markers show. AddMovingObject copies a colour onto the cell's own piece instead of
 * taking over another one. isEmpty is also written by the piece's SetColorType, which reaches the
 * cell through the currentContainer link that Awake sets.
 */
#include "game/sublevels/sorter/SortingElementContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/sublevels/sorter/SortingMovingObject.h"

namespace Tavrick::Sublevels {

namespace {

constexpr float kBounceSeconds = 0.25f;
const Engine::Vector3 kBounceLift{0, 0, 25};

}  // namespace

void SortingElementContainer::Awake() {
    if (Engine::GameObject* i1 = indicator_1.Get()) i1->SetActive(false);
    if (Engine::GameObject* i2 = indicator_2.Get()) i2->SetActive(false);
    if (SortingMovingObject* piece = currentMovingObject.Get()) piece->currentContainer = this;
}

void SortingElementContainer::ActivateHighlight() {
    if (Engine::GameObject* frame = _frame.Get()) frame->SetActive(true);
}

void SortingElementContainer::DeactivateHighlight() {
    if (Engine::GameObject* frame = _frame.Get()) frame->SetActive(false);
}

SortingMovingObject* SortingElementContainer::DeleteMovingObject() {
    SortingMovingObject* piece = currentMovingObject.Get();
    if (piece) {
        piece->gameObject()->SetActive(false);
        piece->transform()->SetParent(transform(), true);
    }
    isEmpty = true;
    return piece;
}

void SortingElementContainer::AddMovingObject(const SortingMovingObject& source) {
    SortingMovingObject* piece = currentMovingObject.Get();
    isEmpty = false;
    if (!piece) return;
    piece->gameObject()->SetActive(true);
    piece->transform()->SetLocalPosition(Engine::Vector3::zero());
    // Runs after isEmpty is cleared, because a source colour of -1 sets it back to true and hides
    // the piece again.
    piece->SetColorType(source.currentColorTypeNum);
}

void SortingElementContainer::CheckIfEmpty() {
    if (Engine::GameObject* i2 = indicator_2.Get()) i2->SetActive(!isEmpty);
}

int SortingElementContainer::ColorType() const {
    const SortingMovingObject* piece = currentMovingObject.Get();
    // A piece hidden by DeleteMovingObject keeps its old colour number, so the number alone cannot
    // tell that the cell is empty.
    return isEmpty || !piece ? -1 : piece->currentColorTypeNum;
}

void SortingElementContainer::DoBounce() { StartCoroutine(BounceSequenceEnumerator(), "BounceSequenceEnumerator"); }

Engine::Task<void> SortingElementContainer::BounceSequenceEnumerator() {
    co_await Engine::EndOfFrame();
    SortingMovingObject* piece = currentMovingObject.Get();
    if (!piece) co_return;
    Engine::Transform* t = piece->transform();
    // The rest position is read once, before the lift, and reused for the way down, so the piece
    // ends where it started, about 0.5 seconds after the lift begins.
    const Engine::Vector3 p = t->localPosition();
    Engine::Tweens::LocalMove(t, p + kBounceLift, kBounceSeconds);
    co_await Engine::WaitForSeconds(kBounceSeconds);
    if (!currentMovingObject) co_return;
    Engine::Tweens::LocalMove(t, p, kBounceSeconds);
}

}  // namespace Tavrick::Sublevels
