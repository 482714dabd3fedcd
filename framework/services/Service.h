#pragma once

#include "engine/core/Component.h"
#include "framework/services/IService.h"
#include "framework/services/InjectService.h"

namespace Tavrick {

/// Base of every service: an engine component with the load flags.
///
/// Two roads: owned by the start-up loader (it calls `MarkAsLoadedByLoader` first, binds and
/// resolves, then calls `Load` in its chunk; the enable and first-frame handlers then do
/// nothing), or on its own: each enable binds every `ServiceBind` component of its object, and
/// once, before its first frame, it resolves its object's injected fields and loads.
class Service : public Engine::Behaviour, public virtual IService, public Injectable {
public:
    bool IsLoaded() const final { return isLoaded_; }
    bool IsLoadProcessByLoader() const { return isLoadProcessByLoader_; }

    virtual void MarkAsLoadedByLoader();
    /// Starts loading. The default marks the service loaded at once; overrides end their
    /// loading, at once or later, with `ServiceLoadingComplete`.
    void Load() override;

protected:
    void OnEnable() override;
    void Start() override;
    /// Marks the service loaded; marking it again changes nothing.
    void ServiceLoadingComplete();

private:
    bool isLoaded_ = false;
    bool isLoadProcessByLoader_ = false;
};

}  // namespace Tavrick
