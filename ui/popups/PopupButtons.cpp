/*
 * Forwards button clicks to the popup service, which Start looks up once; a click that finds no
 * manager does nothing.
 */
#include "ui/popups/PopupButtons.h"

#include "framework/services/ServiceLocator.h"
#include "ui/popups/MessagePopup.h"

namespace Tavrick::UI {

void PopupServiceButton::Start() {
    _popupManager = ServiceLocator::Get<IPopupsManager>();
    ButtonClickListener::Start();
}

void ButtonCloseCurrent::OnButtonClick() {
    if (auto* manager = PopupManager()) manager->CloseCurrentPopup();
}

void ButtonOpenPopup::OnButtonClick() {
    if (auto* manager = PopupManager()) (void)manager->ShowPopupAsync(PopupUniqueID, PopupShowType, std::any{});
}

void ButtonOpenPopupMessage::OnButtonClick() {
    auto* manager = PopupManager();
    if (!manager) return;
    // Copied because the popup is delivered through an asynchronous call, by which time this
    // button may be gone; the callback therefore holds its own texts instead of reaching back into
    // the button.
    std::string t = title, d = description;
    (void)manager->ShowPopupAsync<MessagePopup>(
        POPUP::Message, PopupShowType,
        std::function<void(MessagePopup*)>([t, d](MessagePopup* popup) {
            if (popup) popup->Init(t, d, nullptr);
        }),
        PopupData{std::any{}});
}

}  // namespace Tavrick::UI
