#pragma once

#include "engine/core/Component.h"
#include "framework/services/InjectService.h"

namespace Engine {
class Button;
}

namespace Tavrick::UI {

/// Base of every single-purpose button component: from its first frame on, a click of the
/// toolkit button on its object calls `OnButtonClick` (unless `AutoButtonClick` is cleared).
/// Subclasses that override `Start` run this one from theirs.
class ButtonClickListener : public Engine::Behaviour, public Injectable {
public:
    virtual void OnButtonClick() {}

    bool AutoButtonClick = true;
    Engine::Ref<Engine::Button> button;

protected:
    void Start() override;
};

}  // namespace Tavrick::UI
