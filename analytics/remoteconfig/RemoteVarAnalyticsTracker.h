#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace Tavrick::RemoteConfig {

/// Sends one analytics event carrying the value of one remote key, and again after each
/// update; without a remote service after ten seconds it sends "-1" once.
class RemoteVarAnalyticsTracker : public Engine::Behaviour {
public:
    std::string RemoteVarName;
    std::string AnalyticsEvent;

protected:
    void Start() override;

private:
    Engine::Task<void> Check();
    void Send();
    int _tryCount = 0;
    Engine::Subscription _updated;
};

}  // namespace Tavrick::RemoteConfig
