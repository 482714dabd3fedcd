/*
 * Keeps a row of truck slots in step with an attempt. SetCars comes first: it picks the slots in
 * use, greys their checks and records their number in _maxActive. SetProgress then uses that
 * number to turn a truck index into a slot index, so before SetCars, or after a count of zero, it
 * does nothing.
 */
#include "game/sublevels/overload/OverloadProgressPanel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tavrick::Sublevels {

void OverloadProgressPanel::Awake() {
    for (const OverloadCarSlot& slot : _cars)
        if (Engine::GameObject* element = slot.element.Get()) element->SetActive(false);
}

void OverloadProgressPanel::SetCars(int count) {
    _maxActive = 0;
    const int slots = static_cast<int>(_cars.size());
    for (int i = slots - 1; i >= 0; --i) {
        OverloadCarSlot& slot = _cars[static_cast<size_t>(i)];
        if (Engine::Image* check = slot.check.Get()) check->SetColor(_disabledColor);
        // With 6 slots and a count of 4, slots 2 to 5 are used; a count above 6 makes the bound
        // negative, so all 6 are used.
        const bool used = i >= slots - count;
        if (used) ++_maxActive;
        if (Engine::GameObject* element = slot.element.Get()) element->SetActive(used);
    }
    // No slot in use has no leftmost slot to size the panel by.
    if (_maxActive == 0) return;
    if (count > slots)
        Engine::Debug::LogWarning("OverloadProgressPanel: " + std::to_string(count) + " trucks for " +
                                      std::to_string(slots) + " slots",
                                  this);
    if (Engine::RectTransform* panel = _panel.Get()) {
        Engine::Vector2 size = panel->sizeDelta();
        size.x = _cars[static_cast<size_t>(_maxActive - 1)].sizeParent.x;
        panel->SetSizeDelta(size);
    }
}

void OverloadProgressPanel::SetProgress(int carIndex) {
    // With 6 slots and 4 trucks, truck 0 maps to slot 0 + 6 − 4 = 2, the leftmost one shown.
    const int slot = carIndex + static_cast<int>(_cars.size()) - _maxActive;
    // Only the slots in use can be ticked.
    if (carIndex < 0 || carIndex >= _maxActive || slot < 0 || slot >= static_cast<int>(_cars.size())) return;
    Engine::Image* check = _cars[static_cast<size_t>(slot)].check.Get();
    if (!check) return;
    Engine::Ref<Engine::Image> ref(check);
    // Two yoyo loops grow the check to TickScale and back in 0.3 s. The colour turns white at the
    // end of the first loop, when the check is largest; the second call sets the same white again.
    Engine::Tweens::Scale(check->transform(), TickScale, TickTime)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .OnStepComplete([ref] {
            if (Engine::Image* image = ref.Get()) image->SetColor(Engine::Color::white());
        });
}

}  // namespace Tavrick::Sublevels
