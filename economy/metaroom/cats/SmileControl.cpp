/*
 * Runs an endless timed loop that picks one bubble, switches its object on, and hides it again
 * after a few seconds. Init stores the product list and starts the loop. UnlockElement just
 * records an id and raises a flag, and both waits of the loop watch that flag. ShowSmile turns the
 * recorded id, or else the purchased products, into CurrSmileIdx, which LateUpdate reads to keep
 * that bubble over SmilePoint.
 */
#include "economy/metaroom/cats/SmileControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Tavrick::Game::MetaRoom {

void SmileControl::Init(std::vector<Data::RoomElementProductModel*>* products, Engine::Camera* camera) {
    _products = products;
    _camera = camera;
    LastGettedElement = "-1";
    ShowSmile(false);
    // A repeated Init must end the earlier loop, or two loops would share the same flag and index.
    if (_smileCor) StopCoroutine(_smileCor);
    _smileCor = StartCoroutine(SmileRoutine(), "SmileRoutine");
}

void SmileControl::ShowSmile(bool view) {
    CurrSmileIdx = 0;
    // "-1" means no recent unlock. Purchased products then decide, with just the first two entries
    // considered; if both are owned, the one later in the product list wins. Without a match,
    // bubble 0 remains the choice.
    if (LastGettedElement == "-1") {
        if (_products)
            for (const Data::RoomElementProductModel* product : *_products)
                for (size_t j = 0; j < 2 && j < SmilesToProducts.size(); ++j)
                    if (product->Purchased() && product->ElementId() == SmilesToProducts[j])
                        CurrSmileIdx = static_cast<int>(j);
    } else {
        for (size_t j = 0; j < SmilesToProducts.size(); ++j)
            if (SmilesToProducts[j] == LastGettedElement) CurrSmileIdx = static_cast<int>(j);
    }
    for (size_t i = 0; i < Smiles.size(); ++i)
        if (Smiles[i]) Smiles[i]->SetActive(view && static_cast<int>(i) == CurrSmileIdx);
}

void SmileControl::HideSmile() {
    for (auto& smile : Smiles)
        if (smile) smile->SetActive(false);
}

void SmileControl::UnlockElement(const std::string& id) {
    // An id without an entry raises no flag, so the running wait is not cut short.
    for (const std::string& entry : SmilesToProducts)
        if (entry == id) {
            LastGettedElement = id;
            IsJustUnlockSome = true;
            return;
        }
}

void SmileControl::LateUpdate() {
    if (!_camera || !SmilePoint || !SmilesParent) return;
    // A bubble index without a bubble is skipped.
    if (CurrSmileIdx < 0 || static_cast<size_t>(CurrSmileIdx) >= Smiles.size() || !Smiles[CurrSmileIdx]) return;
    const Engine::Vector3 v = _camera->WorldToViewportPoint(SmilePoint->position());
    auto* bubble = Smiles[CurrSmileIdx]->GetComponent<Engine::RectTransform>();
    if (!bubble) return;
    const Engine::Vector2 size = SmilesParent->sizeDelta();
    // Viewport coordinates become parent units: v.x = 0.5 with a width of 1000 gives 500.
    bubble->SetAnchoredPosition(Engine::Vector2{v.x * size.x, v.y * size.y});
}

void SmileControl::OnDisable() { _smileCor = nullptr; }

Engine::Task<void> SmileControl::SmileRoutine() {
    // The phases wait in this routine's own frame (no nested routine), so a phase change costs
    // no allocation.
    double until = 0.0;
    // Captures `until` by reference, so one predicate serves both waits with whichever deadline
    // was set last.
    auto phaseOver = [this, &until] { return IsJustUnlockSome || Engine::Time::realtimeSinceStartup >= until; };
    for (;;) {
        until = Engine::Time::realtimeSinceStartup + Engine::Random::Range(10, 15);
        co_await Engine::WaitUntil(phaseOver);
        if (!AnyWindowOpened) ShowSmile(true);
        // Lowered before the second wait; a raised flag would end that wait at once.
        IsJustUnlockSome = false;
        until = Engine::Time::realtimeSinceStartup + Engine::Random::Range(3, 6);
        co_await Engine::WaitUntil(phaseOver);
        // After an unlock during the display, id and flag stay set: the next first wait ends at
        // once and the new bubble replaces this one.
        if (!IsJustUnlockSome) {
            LastGettedElement = "-1";
            ShowSmile(false);
        }
    }
}

}  // namespace Tavrick::Game::MetaRoom
