#include "analytics/consent/GDPRForgetMePopup.h"

#include <any>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/contracts/INetworkManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::GDPR {

void GDPRForgetMePopup::Show(const PopupData& data) {
    UI::Popup::Show(data);
    if (data.empty()) return;
    if (const auto* payload = std::any_cast<GDPRForgetMePopupData>(&data[0])) _callback = payload->Callback;
    if (Engine::Button* accept = acceptButton.Get()) {
        Engine::Ref<GDPRForgetMePopup> self(this);
        acceptClick_ = accept->onClick.Subscribe([self] {
            if (self) Engine::RunTask(self->Accept());
        });
    }
}

Engine::Task<void> GDPRForgetMePopup::Accept() {
    Engine::Ref<GDPRForgetMePopup> self(this);
    auto* network = ServiceLocator::Get<INetworkManager>();
    if (!network)
        Engine::Debug::LogError("For correct operation, you need to add INetworkManager to the loader");
    else if (!network->CheckNetworkConnection(true))
        co_return;  // nothing erased; the network service told the player

    if (Engine::Button* accept = acceptButton.Get()) accept->SetInteractable(false);
    if (Engine::Button* close = closeButton.Get()) close->SetInteractable(false);
    CloseByBackButton = false;
    CloseByBackgroundClick = false;
    if (Engine::GameObject* loader = loaderImageGO.Get()) loader->SetActive(true);

    if (auto callback = _callback) co_await callback();
    // The sequence quits the game; should it ever come back, the popup may be gone already.
    if (self) self->Close();
}

void GDPRForgetMePopup::OnDestroy() {
    UI::Popup::OnDestroy();
    if (Engine::Button* accept = acceptButton.Get()) accept->onClick.UnsubscribeAll();
    if (Engine::Button* close = closeButton.Get()) close->onClick.UnsubscribeAll();
}

}  // namespace Tavrick::GDPR
