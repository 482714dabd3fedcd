/*
 * Fills a popup with translated texts and, on accept, runs a callback and then closes the current
 * popup through the popup service.
 */
#include "ui/popups/MessagePopup.h"

#include "engine/ui/Button.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/ServiceLocator.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::UI {

void MessagePopup::Init(const std::string& title, const std::string& description, Action callback) {
    if (auto* loc = ServiceLocator::Get<Localisation::ILocalisationManager>(true)) {
        if (auto* text = TitleText.Get()) text->SetText(loc->GetTranslation(title));
        if (auto* text = DescriptionText.Get()) text->SetText(loc->GetTranslation(description));
    }
    if (auto* button = acceptButton.Get()) {
        acceptCallback = std::move(callback);
        Engine::Ref<MessagePopup> self = this;
        _acceptClick = button->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->AcceptClicked();
        });
    }
}

void MessagePopup::AcceptClicked() {
    // An empty callback is allowed and leaves a plain close. Otherwise it runs first, before the
    // manager is asked to close anything.
    if (acceptCallback) acceptCallback();
    if (auto* manager = ServiceLocator::Get<IPopupsManager>()) manager->CloseCurrentPopup();
}

}  // namespace Tavrick::UI
