/*
 * Switches one slot between its closed chest icon and a prize copy that it creates and destroys
 * itself.
 */
#include "economy/chestroom/ChestSlot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::ChestRoom {

void ChestSlot::Awake() {
    if (_chestIcon) _chestIcon->gameObject()->SetActive(true);
    if (_countLabel) _countLabel->gameObject()->SetActive(false);
}

Engine::GameObject* ChestSlot::ShowPrize(const Engine::Prefab* prizeTemplate, const std::string& countLabel) {
    if (_chestIcon) _chestIcon->gameObject()->SetActive(false);
    // A copy from an earlier call goes first, so the slot holds at most one.
    if (_prize) Engine::Destroy(_prize.Get());
    _prize = nullptr;
    if (prizeTemplate) {
        // Without a prize slot the copy hangs under the chest itself and keeps the size of its
        // template.
        Engine::Transform* parent = _prizeSlot ? static_cast<Engine::Transform*>(_prizeSlot.Get()) : transform();
        _prize = Engine::Instantiate(*prizeTemplate, parent);
        auto* rect = _prize ? dynamic_cast<Engine::RectTransform*>(_prize->transform()) : nullptr;
        if (rect && _prizeSlot) rect->SetSizeDelta(_prizeSlot->rect().size());
    }
    if (_countLabel) {
        _countLabel->gameObject()->SetActive(!countLabel.empty());
        if (!countLabel.empty()) _countLabel->SetText(countLabel);
    }
    // Set even when there was no template or no copy came of it, so a chest without a picture
    // still counts as opened.
    _isShowed = true;
    return _prize.Get();
}

void ChestSlot::Clear() {
    if (_prize) Engine::Destroy(_prize.Get());
    _prize = nullptr;
    if (_countLabel) _countLabel->gameObject()->SetActive(false);
    if (_chestIcon) _chestIcon->gameObject()->SetActive(true);
}

}  // namespace Tavrick::ChestRoom
