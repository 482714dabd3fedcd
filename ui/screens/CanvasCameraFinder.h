#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/services/InjectService.h"
#include "ui/screens/IScreenService.h"

namespace Engine {
class Canvas;
}

namespace Tavrick::UI {

/// Keeps its canvas bound to the scene's main camera: after every screen show, every change of
/// the active scene, and every `_checkCameraFrequerency` seconds of unscaled time.
class CanvasCameraFinder : public Engine::Behaviour, public Injectable {
public:
    void FindCamera();

    double _checkCameraFrequerency = 1.0;

protected:
    void Awake() override;
    void Start() override { FindCamera(); }
    void OnDestroy() override;

private:
    static Engine::Task<void> CheckLoop(Engine::Ref<CanvasCameraFinder> self, Engine::CancellationToken token);

    InjectService<IScreenService> _screenService{this};
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::CancellationTokenSource _finderCancellationToken;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavrick::UI
