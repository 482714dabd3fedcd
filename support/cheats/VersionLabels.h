#pragma once

#include "engine/core/Component.h"

namespace Tavrick::UI {

/// "build ver." + the application's version, on its object's text.
class BuildNumberLabel : public Engine::Behaviour {
protected:
    void Start() override;
};

/// "FB SDK ver." + the social SDK's build version, on its object's text.
class FBVersionLabel : public Engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace Tavrick::UI
