#include "ui/widgets/ButtonClickListener.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Tavrick::UI {

void ButtonClickListener::Start() {
    button = GetComponent<Engine::Button>();
    if (!button || !AutoButtonClick) return;
    // Added once and never removed: the click event dies with the object. The handle keeps a
    // listener removed on its own from being called.
    Engine::Ref<ButtonClickListener> self = this;
    button->onClick.SubscribeForever([self] {
        if (auto* me = self.Get()) me->OnButtonClick();
    });
}

}  // namespace Tavrick::UI
