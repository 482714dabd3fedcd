#include "analytics/consent/GDPRPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/ServiceLocator.h"
#include "ui/widgets/OpenLinkButton.h"

namespace Tavrick::GDPR {

void GDPRPopup::Awake() {
    UI::Popup::Awake();
    CloseByBackButton = false;
    CloseByBackgroundClick = false;
}

void GDPRPopup::Init(std::function<void()> callbackAction, int eighteenToggleActive, int eighteenToggleChecked) {
    // Asset data may have switched them on again; consent has no other way out.
    CloseByBackButton = false;
    CloseByBackgroundClick = false;
    if (Engine::Toggle* toggle = _eigteenToggle.Get()) {
        toggle->gameObject()->SetActive(eighteenToggleActive == 1);
        toggle->SetIsOn(eighteenToggleChecked == 1);
    }
    _analyticsManager = ServiceLocator::Get<Analytics::IAnalyticsManager>();
    if (_analyticsManager) _analyticsManager->CustomEvent("tk_gdpr_show", 0);

    Engine::Button* accept = _acceptButon.Get();
    if (!accept) return;
    Engine::Ref<GDPRPopup> self(this);
    acceptClick_ = accept->onClick.Subscribe([self, callback = std::move(callbackAction)] {
        if (!self) return;
        if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>(true))
            analytics->CustomEvent("tk_gdpr_accept", 0);
        if (callback) callback();
        if (self) self->Close();
    });
}

void GDPRPopup::SetLinks(const std::string& termsUrl, const std::string& privacyUrl) {
    for (auto [button, url] :
         {std::pair{_termsButton.Get(), &termsUrl}, std::pair{_privacyButton.Get(), &privacyUrl}}) {
        if (!button) continue;
        // The button's own rules decide at the click which links may open.
        button->SetLink(*url);
        button->gameObject()->SetActive(!url->empty());
    }
}

}  // namespace Tavrick::GDPR
