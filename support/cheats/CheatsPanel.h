#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Dropdown;
class InputField;
class Toggle;
}  // namespace Engine

namespace Tavrick::Cheats {

/// The cheat panel: jump to a level of a kind, complete the level, add a chest-room key, wipe
/// all local data, raise a test error, and tune the driving values of `CheatsHelper` for the
/// rest of the run. A field whose text is no number is logged and changes nothing.
class CheatsPanel : public Engine::Behaviour {
public:
    static constexpr float kShownSteeringFactor = 0.1f;

    void GotoLevel();
    void CompleteLevel();
    void CollectChestRoomKey();
    /// Deletes the data folder and every preference, then quits.
    void ClearAll();
    /// Throws "Text Exception from cheats" to whoever called (the engine logs it).
    void ThrowTextException();

    void OnSteeringFactorChanged(const std::string& text);
    void OnTapticTypeChanged(bool light);
    void OnMoveTruckTapticDelayChanged(const std::string& text);
    void OnFireWaterTapticDelayChanged(const std::string& text);

    Engine::Ref<Engine::InputField> _levelField;
    /// Options in the order of `LevelType` values.
    Engine::Ref<Engine::Dropdown> _levelType;
    Engine::Ref<Engine::InputField> _steeringFactor;
    Engine::Ref<Engine::Toggle> _tapticType;
    Engine::Ref<Engine::InputField> _moveTruckTapticDelay;
    Engine::Ref<Engine::InputField> _fireWaterTapticDelay;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _steeringChanged;
    Engine::Subscription _tapticChanged;
    Engine::Subscription _moveDelayChanged;
    Engine::Subscription _fireDelayChanged;
};

}  // namespace Tavrick::Cheats
