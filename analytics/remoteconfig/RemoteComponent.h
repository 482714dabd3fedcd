#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/contracts/IRemoteConfigManager.h"

namespace Tavrick::RemoteConfig {

/// Base of components that take values from remote configuration: once the remote service is
/// bound and loaded they apply the values, and again after every update.
class RemoteComponent : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Component> targetComponent;

protected:
    void Start() override;
    /// Reads the remote values into the target.
    virtual void SetVars() = 0;

    IRemoteConfigManager* remoteConfigManager = nullptr;

private:
    Engine::Task<void> WaitForRemote();
    Engine::Subscription _updated;
};

/// One remote key into one field of the target, by the field's name.
struct RemoteVar {
    std::string field_name;
    std::string remote_key;
};

/// Sets fields of the target from remote texts converted to the field's type (numbers,
/// flags, texts). A missing field or an empty value is skipped; a value that does not
/// convert ends the pass.
class RemoteFieldByName : public RemoteComponent {
public:
    std::vector<RemoteVar> remoteVars;

protected:
    void SetVars() override;
};

/// Overwrites the target's fields from the JSON value of one remote key.
class RemoteJsonObject : public RemoteComponent {
public:
    std::string RemoteConfigVar;
    Engine::Ref<Engine::Object> originalPrefab;
    bool RefreshOriginalPrefabInEditor = true;
    std::function<void()> valueLoadedSuccess;
    std::function<void()> valueLoadedNull;
    std::string remoteValue;

    void AttachOriginalPrefab(Engine::Object* prefab) { originalPrefab = prefab; }
    /// Editor tooling; nothing here.
    void UpdateOriginal() {}
    /// Logs "RemoteJsonObject: " + object name + " " + the target as JSON.
    void ParseObjectToJsonInLog();

protected:
    void SetVars() override;
};

}  // namespace Tavrick::RemoteConfig
