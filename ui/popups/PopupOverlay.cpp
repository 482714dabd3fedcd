/*
 * Keeps the overlay's animator in step with the popup service. `Start` ties `UpdateOverlay` to
 * popup openings, the closing of the last popup and scene loads, and that method reads the service
 * afresh each time instead of tracking state.
 */
#include "ui/popups/PopupOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "framework/services/ServiceLocator.h"
#include "ui/popups/Popup.h"
#include "ui/screens/CanvasCameraFinder.h"

namespace Tavrick::UI {

Engine::Event<>& PopupOverlay::OnClick() {
    static Engine::Event<> event;
    return event;
}

void PopupOverlay::Awake() { _animatorComponent = GetComponent<Engine::Animator>(); }

void PopupOverlay::Start() {
    _popupManager = ServiceLocator::Get<IPopupsManager>();
    Engine::Ref<PopupOverlay> self = this;
    auto update = [self] {
        if (auto* me = self.Get()) me->UpdateOverlay();
    };
    if (auto* manager = _popupManager.Get()) {
        // This event also fires when a lower popup comes back, so the overlay follows that popup's
        // own setting.
        _subscriptions += manager->PopupOpenedEvent().Subscribe(update);
        _subscriptions += manager->PopupsAllClosedEvent().Subscribe(update);
    }
    _subscriptions += Engine::SceneManager::sceneLoaded().Subscribe([update](Engine::Scene, Engine::LoadSceneMode) { update(); });
    // Popups may have opened before this subscription, so the first state is read here.
    UpdateOverlay();
}

void PopupOverlay::UpdateOverlay() {
    if (auto* finder = _canvasCameraFinder.Get()) finder->FindCamera();
    bool enabled = false;
    if (auto* manager = _popupManager.Get()) {
        Popup* current = manager->GetCurrentPopup();
        enabled = manager->GetOpenPopupsCount() > 0 && current && !current->GetWithoutOverlay();
    }
    if (auto* anim = _animatorComponent.Get()) anim->SetBool("IsEnabled", enabled);
}

}  // namespace Tavrick::UI
