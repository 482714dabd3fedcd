#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/contracts/IChestRoomService.h"
#include "framework/services/InjectService.h"

namespace Tavrick::Effects {
class GrayscaleUI;
}

namespace Tavrick::ChestRoom {

/// The row of key icons of the chest-room screen: a held key in colour, a missing one grey;
/// newly held keys pulse before they light up.
class ChestRoomKeysPanel : public Engine::Behaviour, public Injectable {
public:
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kPulseSeconds = 0.25f;

    InjectService<IChestRoomService> _chestRoomService{this};
    std::vector<Engine::Ref<Effects::GrayscaleUI>> _keys;
    bool _tweenAppearKeys = true;

    /// Shows the keys held now.
    void Redraw();

    void Awake() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Redraw(); }

private:
    void StopPulse(size_t index);

    // One pulse per icon, by icon position.
    std::vector<Engine::Tween> _pulses;
    Engine::Subscription _keysChanged;
};

}  // namespace Tavrick::ChestRoom
