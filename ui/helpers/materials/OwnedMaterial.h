#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "ui/helpers/materials/Fwd.h"

namespace Tavrick::UI {

/// Keeps a material made for one object alive as long as that object.
class OwnedMaterial : public Engine::Component {
public:
    std::unique_ptr<Engine::Material> material;
};

/// Makes a copy of `source` owned by `holder`'s object.
Engine::Material* MakeOwnedMaterialCopy(Engine::GameObject* holder, const Engine::Material& source);

/// Gives `image` a copy of its material owned by its object, so that changing it changes no
/// other image; null without an image.
Engine::Material* OwnMaterialOf(Engine::Image* image);

}  // namespace Tavrick::UI
