#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/levels/states/MainUIState.h"

namespace Tavrick::Debuging {

/// Rays along the object's axes for the editor's scene view (lengths per direction; negative
/// ones point the other way). In a playing game it removes itself at the first frame.
class AxisDrawer : public Engine::Behaviour {
public:
    float _forward = 1;
    float _back = 0;
    float _right = 1;
    float _left = 0;
    float _up = 1;
    float _down = 0;

protected:
    void Start() override;
};

enum class HelpBoxMessageType { None = 0, Info = 1, Warning = 2, Error = 3 };

/// Marks a field so that the editor's inspector shows a help box above it; no effect at run
/// time.
struct HelpBoxAttribute {
    HelpBoxAttribute(std::string text, HelpBoxMessageType messageType = HelpBoxMessageType::Info)
        : text(std::move(text)), messageType(messageType) {}
    std::string text;
    HelpBoxMessageType messageType;
};

/// A test scene's object that removes itself at the first frame.
class MainUIStatesTestController : public Engine::Behaviour {
public:
    UI::States::MainUIState _currentState = UI::States::MainUIState::None;

protected:
    void Start() override;
};

}  // namespace Tavrick::Debuging
