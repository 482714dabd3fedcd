/*
 * Assigns the main camera to the canvas through `FindCamera`, which event handlers, a timed loop
 * and outside callers share. `Awake` connects the handlers and starts the loop; `OnDestroy`
 * disconnects them and cancels it.
 */
#include "ui/screens/CanvasCameraFinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Tavrick::UI {

void CanvasCameraFinder::Awake() {
    // Must precede the use of `_screenService` below, which is skipped when the service is null.
    ServiceLocator::ResolveServicesInComponent(this, true);
    _canvas = GetComponent<Engine::Canvas>();
    Engine::Ref<CanvasCameraFinder> self = this;
    _subscriptions += Engine::SceneManager::activeSceneChanged().Subscribe([self](Engine::Scene, Engine::Scene) {
        if (auto* me = self.Get()) me->FindCamera();
    });
    if (auto* screens = _screenService.Get())
        _subscriptions += screens->ScreenShowEvent().Subscribe([self](IScreenService::ScreenId) {
            if (auto* me = self.Get()) me->FindCamera();
        });
    (void)Engine::RunTask(CheckLoop(self, _finderCancellationToken.Token()));
}

Engine::Task<void> CanvasCameraFinder::CheckLoop(Engine::Ref<CanvasCameraFinder> self, Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        auto* me = self.Get();
        if (!me) co_return;
        co_await Engine::WaitForSecondsUnscaled(me->_checkCameraFrequerency, token);
        // The object may have been destroyed during the wait, so the reference is read again. The
        // interval is also read anew each turn, so a change applies from the next wait.
        if (auto* alive = self.Get()) alive->FindCamera();
    }
}

void CanvasCameraFinder::FindCamera() {
    if (auto* canvas = _canvas.Get()) canvas->worldCamera = Engine::Camera::main();
}

void CanvasCameraFinder::OnDestroy() {
    _subscriptions.Clear();
    _finderCancellationToken.Cancel();
}

}  // namespace Tavrick::UI
