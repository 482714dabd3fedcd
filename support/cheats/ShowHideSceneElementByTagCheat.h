#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Cheats {

/// Shows or hides the first active object with a tag. The object stays held once found, so a
/// hidden one can be shown again.
class ShowHideSceneElementByTagCheat : public Engine::Behaviour {
public:
    void ToggleVisibility();
    void ChangeVisible(bool visible);

    std::string _objectTag;
    bool _active = false;
    Engine::Ref<Engine::GameObject> _go;

protected:
    void Start() override;

private:
    bool FindTarget();
};

}  // namespace Tavrick::Cheats
