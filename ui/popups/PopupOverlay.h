#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventData.h"
#include "framework/contracts/IPopupsManager.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Tavrick::UI {

class CanvasCameraFinder;

/// The background layer behind the popups: its animator's bool "IsEnabled" is on while a popup
/// without `WithoutOverlay` is current; a press on it is heard by every enabled popup.
class PopupOverlay : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    /// Shared by every overlay.
    static Engine::Event<>& OnClick();

    void OnPointerDown(Engine::PointerEventData& eventData) override { OnClick().Invoke(); }
    void UpdateOverlay();

    Engine::Ref<CanvasCameraFinder> _canvasCameraFinder;
    Engine::Ref<Engine::Image> _overlay;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    Engine::Ref<IPopupsManager> _popupManager;
    Engine::Ref<Engine::Animator> _animatorComponent;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavrick::UI
