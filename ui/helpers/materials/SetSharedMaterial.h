#pragma once

#include "engine/core/Component.h"
#include "ui/helpers/materials/Fwd.h"

namespace Tavrick::Game::Helpers {

/// Makes `_material` the shared material of every renderer below, once, when `_update` is set.
class SetSharedMaterial : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Material> _material;
    bool _update = false;

protected:
    void Update() override;
};

}  // namespace Tavrick::Game::Helpers
