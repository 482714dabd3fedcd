#pragma once

#include <functional>
#include <string>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::UI {

/// An icon slot: instantiates an addressable icon as its child, one at a time. A load asked for
/// while the object is inactive starts when it is next enabled.
class IconLoader : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    /// Loads the icon at `iconAddress`, replacing the current one; `loadingCompletedCallback`
    /// (may be empty) runs when it completed, also after a failure.
    void LoadAsync(const std::string& iconAddress, Callback loadingCompletedCallback);
    /// Releases the current icon instance (and a load still under way).
    void Clear();

    Engine::Event<> OnIconLoaded;

protected:
    void OnEnable() override;
    void OnDestroy() override { Clear(); }

private:
    void StartLoading();
    void OnIconLoadedCallback(Engine::AsyncOperationHandle<Engine::GameObject*> handle);

    Engine::AsyncOperationHandle<Engine::GameObject*> _iconInstanceHandle;
    Engine::Subscription _completion;
    std::string _iconAddress;
    bool _startRoutineOnEnable = false;
    Callback _loadingCompletedCallback;
};

}  // namespace Tavrick::UI
