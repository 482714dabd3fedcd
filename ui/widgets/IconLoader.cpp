/*
 * Instantiates an addressable icon under its own transform and reports when the load ends.
 * LoadAsync stores the address and callback, then starts at once or, on an inactive object, leaves
 * a flag for OnEnable to pick up. Each start clears the earlier load first, so only one handle and
 * one completion token are held.
 */
#include "ui/widgets/IconLoader.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Tavrick::UI {

// Calls made while the object is inactive replace one another: on enabling, only the last address
// is loaded and only the last callback runs.
void IconLoader::LoadAsync(const std::string& iconAddress, Callback loadingCompletedCallback) {
    _iconAddress = iconAddress;
    _loadingCompletedCallback = std::move(loadingCompletedCallback);
    if (gameObject()->activeInHierarchy()) StartLoading();
    else _startRoutineOnEnable = true;
}

void IconLoader::OnEnable() {
    if (!_startRoutineOnEnable) return;
    // Cleared so that enabling the object again later does not reload the icon.
    _startRoutineOnEnable = false;
    StartLoading();
}

void IconLoader::Clear() {
    // Dropping the token first means a load that is replaced while under way never reports.
    _completion.Reset();
    if (_iconInstanceHandle.IsValid()) Engine::Addressables::Release(_iconInstanceHandle);
    // Emptied so that the next Clear does not release the same handle twice.
    _iconInstanceHandle = {};
}

void IconLoader::StartLoading() {
    Clear();
    _iconInstanceHandle = Engine::Addressables::InstantiateAsync(_iconAddress, transform(), false);
    Engine::Ref<IconLoader> self = this;
    _completion = _iconInstanceHandle.Completed([self](Engine::AsyncOperationHandle<Engine::GameObject*> h) {
        if (auto* me = self.Get()) me->OnIconLoadedCallback(h);
    });
}

void IconLoader::OnIconLoadedCallback(Engine::AsyncOperationHandle<Engine::GameObject*> handle) {
    _completion.Reset();
    if (handle.Status() != Engine::AsyncOperationStatus::Succeeded) {
        Engine::Debug::LogWarning("IconLoader OnIconLoadedCallback: icon with " +
                                  (_iconAddress.empty() ? std::string("NULL") : _iconAddress) + " NOT loaded on GO " +
                                  (gameObject()->name.empty() ? std::string("NULL") : gameObject()->name) +
                                  " status " + Engine::AsyncOperationStatusName(handle.Status()));
    }
    // Reached after a failed load as well, so a waiting caller can go on; neither the event nor
    // the callback is given the status.
    OnIconLoaded.Invoke();
    if (_loadingCompletedCallback) _loadingCompletedCallback();
}

}  // namespace Tavrick::UI
