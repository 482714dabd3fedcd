/*
 * Sets the popup up for a hard or a soft update and passes the player's answer to the caller. Init
 * wires the buttons and the closed event to Answer for a soft update only; a hard one drops the
 * callback and blocks the ways to close.
 */
#include "support/version/UpdateClientVersionPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::UI {

void UpdateClientVersionPopup::Init(bool isHardUpdate, Callback callbackAction) {
    if (isHardUpdate) {
        if (auto* close = _btnClose.Get()) close->gameObject()->SetActive(false);
        CloseByBackButton = false;
        CloseByBackgroundClick = false;
        return;
    }
    _callback = std::move(callbackAction);
    Engine::Ref<UpdateClientVersionPopup> self = this;
    if (auto* update = _btnUpdate.Get())
        _updateClick = update->onClick.Subscribe([self] {
            auto* me = self.Get();
            if (!me) return;
            me->Answer();
            // Closing comes after the answer and may raise PopupClosedEvent, which answers again,
            // so the callback must bear repeated calls.
            if (auto* popups = ServiceLocator::Get<IPopupsManager>()) popups->CloseCurrentPopup();
        });
    if (auto* close = _btnClose.Get())
        _closeClick = close->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->Answer();
        });
    // However it closes, the popup answers: repeated answers change nothing for the caller.
    _closed = PopupClosedEvent.Subscribe([self](Popup*) {
        if (auto* me = self.Get()) me->Answer();
    });
}

void UpdateClientVersionPopup::Answer() {
    // Empty after a hard Init or before any Init, and calling an empty std::function would throw.
    if (_callback) _callback();
}

}  // namespace Tavrick::UI
