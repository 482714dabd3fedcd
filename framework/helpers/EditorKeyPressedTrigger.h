#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"

namespace Tavrick::Helpers {

/// A scene event with one flag.
using EditorKeyPressedEvent = Engine::Event<bool>;

/// Scene data for an editor-only key trigger; the running game gives it no behaviour and
/// nothing raises `OnKeyPressed`.
class EditorKeyPressedTrigger : public Engine::Behaviour {
public:
    EditorKeyPressedEvent OnKeyPressed;
    Engine::KeyCode key = Engine::KeyCode::None;

private:
    [[maybe_unused]] bool _pressed = false;
};

}  // namespace Tavrick::Helpers
