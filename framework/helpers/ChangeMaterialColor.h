#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Renderer;
}

namespace Tavrick::Helpers {

/// Recolours a renderer's material; the developer tools' colour picker finds it by `Id`.
class ChangeMaterialColor : public Engine::Behaviour {
public:
    /// The shared material when `_changeSharedMaterial` (every renderer using it changes),
    /// else the renderer's own copy.
    void ChangeColor(Engine::Color color);
    const std::string& Id() const { return _id; }

    /// Set in scene data; when unset it is the renderer on the own object.
    Engine::Renderer* _renderer = nullptr;
    bool _changeSharedMaterial = false;
    std::string _id;

protected:
    void Awake() override;
};

}  // namespace Tavrick::Helpers
