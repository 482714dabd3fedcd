#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Image;
}

namespace Tavrick::UI {

class UniversalText;

enum class IndicatorState : int { Empty = 0, Active = 1, Charge = 2, Inactive = 3 };

/// The badge of a button: one image per state and an optional counter.
class ButtonIndicator : public Engine::Behaviour {
public:
    /// `Active` reads as `Charge` with `_chargeWhenEmptyCounter` while the counter shows "" or "0".
    virtual void SetState(IndicatorState state);
    IndicatorState State() const { return _state; }
    void SetCount(int count);
    void SetCount(const std::string& count);
    virtual void ShowCounter(bool show);

    Engine::Ref<UniversalText> _counter;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _disabledStateIcon;
    Engine::Ref<Engine::Image> _chargeStateIcon;
    IndicatorState _state = IndicatorState::Active;
    bool _chargeWhenEmptyCounter = false;

protected:
    void Awake() override { SetState(_state); }
};

}  // namespace Tavrick::UI
