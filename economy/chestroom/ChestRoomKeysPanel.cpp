/*
 * Draws the key icons from the number of keys the chest-room service reports. `Redraw` is the
 * single path for start, enabling and key changes, and may run again while pulses are playing. The
 * subscription lasts only while the panel is enabled.
 */
#include "economy/chestroom/ChestRoomKeysPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/services/ServiceLocator.h"
#include "ui/widgets/EnabledFollowers.h"

namespace Tavrick::ChestRoom {

void ChestRoomKeysPanel::Awake() { ServiceLocator::ResolveServicesInComponent(this); }

void ChestRoomKeysPanel::OnEnable() {
    if (_chestRoomService) {
        Engine::Ref<ChestRoomKeysPanel> self(this);
        _keysChanged = _chestRoomService->OnKeysChanged().Subscribe([self] {
            if (self) self->Redraw();
        });
    }
    Redraw();
}

void ChestRoomKeysPanel::OnDisable() { _keysChanged.Reset(); }

// Killing a pulse can leave the icon partly enlarged, so its scale is put back to 1. A pulse that
// is not active is left alone.
void ChestRoomKeysPanel::StopPulse(size_t index) {
    if (index >= _pulses.size() || !_pulses[index].IsActive()) return;
    _pulses[index].Kill();
    if (Effects::GrayscaleUI* key = _keys[index].Get()) key->transform()->SetLocalScale({1, 1, 1});
}

void ChestRoomKeysPanel::Redraw() {
    if (!_chestRoomService) return;
    const int held = _chestRoomService->CurrentCollectedKeys();
    // Sized before the loop, since pulses are indexed by icon position.
    _pulses.resize(_keys.size());
    for (size_t i = 0; i < _keys.size(); ++i) {
        Effects::GrayscaleUI* key = _keys[i].Get();
        if (!key) continue;
        // Icons fill from the left: with 2 keys held, positions 0 and 1 are lit and position 2 is
        // grey.
        if (static_cast<int>(i) >= held) {
            StopPulse(i);
            key->SetGrayScale();
        } else if (_tweenAppearKeys && key->IsGrayScaled()) {
            if (_pulses[i].IsActive()) continue;  // already on its way
            Engine::Ref<Effects::GrayscaleUI> icon(key);
            // Two yoyo loops grow the icon to 1.5 and bring it back, 0.25 seconds each way; the
            // colour comes only on completion.
            _pulses[i] = Engine::Tweens::Scale(key->transform(), kPulseScale, kPulseSeconds)
                             .SetEase(Engine::Ease::InOutQuad)
                             .SetLoops(2, Engine::LoopType::Yoyo)
                             .OnComplete([icon] {
                                 if (icon) icon->UnSetGrayScale();
                             });
        } else {
            StopPulse(i);
            key->UnSetGrayScale();
        }
    }
}

}  // namespace Tavrick::ChestRoom
