/*
 * Shows a share button once the development log's handler can be found and has a file to offer.
 * Awake starts a task that polls the service locator each frame, stores the handler in the button
 * and sets its visibility; a click then asks that handler for the path and shares the file.
 */
#include "support/logs/LastLogShareButton.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/services/ServiceLocator.h"
#include "platform/NativeShare.h"
#include "support/logs/IDevDebugLogHandler.h"

namespace Tavrick::UI {

namespace {

// Runs on the helper object: the button's own object is inactive while it waits.
Engine::Task<void> ShowWhenHandlerBound(Engine::Ref<LastLogShareButton> button) {
    Support::IDevDebugLogHandler* handler = nullptr;
    while (!(handler = ServiceLocator::Get<Support::IDevDebugLogHandler>(true))) {
        // Ends the polling when the button is destroyed before a handler appears.
        if (!button) co_return;
        co_await Engine::NextFrame();
    }
    LastLogShareButton* me = button.Get();
    if (!me) co_return;
    me->_logHandler = handler;
    me->gameObject()->SetActive(handler->IsLastLogAvailable());
}

}  // namespace

void LastLogShareButton::Awake() {
    if (!Engine::Application::isDevelopmentBuild() && !Engine::Application::isEditor()) {
        gameObject()->SetActive(false);
        return;
    }
    Engine::RunTask(ShowWhenHandlerBound(this));
}

void LastLogShareButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    Support::IDevDebugLogHandler* handler = _logHandler.Get();
    // The reference is empty until the task has found a handler, so a click needs this check.
    if (!handler) {
        Engine::Debug::LogError("_logHandler is null", this);
        return;
    }
    const std::string path = handler->LastLogPathCombined();
    if (path.empty()) {
        Engine::Debug::LogError("Can't get file path for log!", this);
        return;
    }
    Platform::NativeShare::ShareFile(path);
}

}  // namespace Tavrick::UI
