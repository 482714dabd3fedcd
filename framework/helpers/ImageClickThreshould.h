#pragma once

#include "engine/core/Component.h"

namespace Tavrick::Helplers {

/// Lets clicks on the transparent pixels of its image pass through.
class ImageClickThreshould : public Engine::Behaviour {
public:
    float alphaHitTestMinimumThreshold = 1.0f;

protected:
    void Start() override;
};

}  // namespace Tavrick::Helplers
