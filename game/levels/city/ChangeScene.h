#pragma once

#include <string>

#include "engine/core/Component.h"

/// Loads the scene named `SceneName` in place of the current one; bound to a control.
class ChangeScene : public Engine::Behaviour {
public:
    std::string SceneName;

    void Load();
};
