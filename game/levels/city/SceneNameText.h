#pragma once

#include "engine/core/Component.h"

namespace Tavrick {

/// Shows the active scene's name in the text on the same object, on the first frame.
class SceneNameText : public Engine::Behaviour {
public:
    void Start() override;
};

}  // namespace Tavrick
