#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tavrick::Game::Screens {

/// Sits beside the language drop-down component on its object and adds two things to it: the
/// drop-down opens on the language in use (the component rebuilds its options on every enable
/// and leaves the first one chosen), and a language chosen there becomes the language of the
/// game's texts too, not only of the older manager the component speaks to.
class LanguageDropdownSync : public Engine::Behaviour {
protected:
    /// Runs after the component's own (it is added after it), so its options are in place.
    void OnEnable() override;
    void OnDisable() override { _valueChanged.Reset(); }

private:
    void Chosen(int index);
    Engine::Subscription _valueChanged;
};

}  // namespace Tavrick::Game::Screens
