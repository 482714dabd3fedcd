#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "ui/popups/Popup.h"

namespace Engine {
class Button;
}

namespace Tavrick::UI {

/// The update popup of the start-up version check. A hard update hides the close button and
/// cannot be closed by the back key or a press beside it: only the store page can be opened.
/// A soft update answers through either button; a close by the back key or beside the popup
/// answers as the close button does, so start-up never waits on a popup that is gone.
class UpdateClientVersionPopup : public Popup {
public:
    using Callback = std::function<void()>;

    void Init(bool isHardUpdate, Callback callbackAction);

    Engine::Ref<Engine::Button> _btnClose;
    Engine::Ref<Engine::Button> _btnUpdate;

private:
    void Answer();

    Callback _callback;
    Engine::Subscription _closeClick;
    Engine::Subscription _updateClick;
    Engine::Subscription _closed;
};

}  // namespace Tavrick::UI
