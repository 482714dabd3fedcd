/*
 * Binds the panel's controls to the static values of `CheatsHelper` and carries out its button
 * actions. OnEnable first writes a start value into each control and then subscribes to its
 * changes. A changed text must pass TuningValue before it reaches the shared value, while the
 * toggle's state is stored directly. OnDisable drops the subscriptions, so the pair can repeat.
 * The level and chest-room actions look up their service on each call and do nothing without it.
 */
#include "support/cheats/CheatsPanel.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/InputField.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/IChestRoomService.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/progression/LevelType.h"
#include "game/levels/progression/LevelsManager.h"
#include "game/levels/settings/CheatsHelper.h"
#include "support/cheats/CheatNumbers.h"
#include "support/cheats/LocalDataWipe.h"

namespace Tavrick::Cheats {

namespace {

// A tuning text that is no number is logged and leaves the value as it was.
std::optional<float> TuningValue(const char* field, const std::string& text, const Engine::Object* context) {
    std::optional<float> value = ParseFloat(text);
    if (!value) Engine::Debug::LogWarning(std::string("CheatsPanel: ") + field + " is no number: \"" + text + "\"", context);
    return value;
}

}  // namespace

void CheatsPanel::OnEnable() {
    // The callbacks reach the panel through this reference and do nothing once it no longer
    // resolves.
    Engine::Ref<CheatsPanel> self = this;
    // The text is set without notifying, so opening the panel shows "0.10" but leaves
    // `steerSmoothMultiplier` as it was last set.
    if (Engine::InputField* field = _steeringFactor.Get()) {
        // The default, not the current value, each time the panel opens.
        field->SetTextWithoutNotify(FormatF2(kShownSteeringFactor));
        _steeringChanged = field->onValueChanged.Subscribe([self](std::string text) {
            if (auto* me = self.Get()) me->OnSteeringFactorChanged(text);
        });
    }
    if (Engine::Toggle* toggle = _tapticType.Get()) {
        toggle->SetIsOnWithoutNotify(CheatsHelper::LightTaptic);
        _tapticChanged = toggle->onValueChanged.Subscribe([self](bool on) {
            if (auto* me = self.Get()) me->OnTapticTypeChanged(on);
        });
    }
    if (Engine::InputField* field = _moveTruckTapticDelay.Get()) {
        // The text is rounded to two decimals, but the stored delay is not: 0.126 shows as "0.13"
        // and stays 0.126 until the field is edited.
        field->SetTextWithoutNotify(FormatF2(CheatsHelper::TruckMoveTapticDelay));
        _moveDelayChanged = field->onValueChanged.Subscribe([self](std::string text) {
            if (auto* me = self.Get()) me->OnMoveTruckTapticDelayChanged(text);
        });
    }
    if (Engine::InputField* field = _fireWaterTapticDelay.Get()) {
        field->SetTextWithoutNotify(FormatF2(CheatsHelper::FirePumpTapticDelay));
        _fireDelayChanged = field->onValueChanged.Subscribe([self](std::string text) {
            if (auto* me = self.Get()) me->OnFireWaterTapticDelayChanged(text);
        });
    }
}

void CheatsPanel::OnDisable() {
    // The empty values replace the subscriptions made in OnEnable, which makes new ones at the
    // next enable.
    _steeringChanged = {};
    _tapticChanged = {};
    _moveDelayChanged = {};
    _fireDelayChanged = {};
}

void CheatsPanel::OnSteeringFactorChanged(const std::string& text) {
    if (auto value = TuningValue("steering factor", text, this)) CheatsHelper::steerSmoothMultiplier = *value;
}

void CheatsPanel::OnTapticTypeChanged(bool light) { CheatsHelper::LightTaptic = light; }

void CheatsPanel::OnMoveTruckTapticDelayChanged(const std::string& text) {
    if (auto value = TuningValue("truck haptic delay", text, this)) CheatsHelper::TruckMoveTapticDelay = *value;
}

void CheatsPanel::OnFireWaterTapticDelayChanged(const std::string& text) {
    if (auto value = TuningValue("hose haptic delay", text, this)) CheatsHelper::FirePumpTapticDelay = *value;
}

void CheatsPanel::GotoLevel() {
    const std::string text = _levelField ? _levelField->text() : std::string();
    std::optional<int> parsed = ParseInt32(text);
    if (!parsed) Engine::Debug::LogWarning("CheatsPanel: level is no number: \"" + text + "\"", this);
    // A failed parse counts as level 0, so "abc", "0" and "-3" all stop at the next check, and
    // only the first logs a warning.
    const int level = parsed.value_or(0);
    if (level <= 0) return;
    auto* levels = ServiceLocator::Get<Game::Levels::LevelsManager>();
    if (!levels) return;
    // Without a drop-down the kind has value 0. The index itself is cast to `LevelType`, so option
    // n must stand for the member with value n.
    const int kindIndex = _levelType ? _levelType->value() : 0;
    const auto kind = static_cast<LevelType>(kindIndex);
    // The cast accepts an index that has no member, so it has to be stopped here, before the
    // manager gets it.
    if (!EnumIsDefined(kind)) {
        Engine::Debug::LogWarning("CheatsPanel: no level kind " + std::to_string(kindIndex), this);
        return;
    }
    // The kind is set first, since LoadLevel is given only the number.
    levels->SetLevelType(kind);
    levels->LoadLevel(level);
}

void CheatsPanel::CompleteLevel() {
    if (auto* levels = ServiceLocator::Get<Game::Levels::LevelsManager>()) levels->CompleteLevel();
}

void CheatsPanel::CollectChestRoomKey() {
    if (auto* chestRoom = ServiceLocator::Get<ChestRoom::IChestRoomService>()) chestRoom->CollectKey(true);
}

void CheatsPanel::ClearAll() {
    ClearPersistentFolder();
    ClearPreferences();
    Engine::Application::Quit();
}

void CheatsPanel::ThrowTextException() { throw std::runtime_error("Text Exception from cheats"); }

}  // namespace Tavrick::Cheats
