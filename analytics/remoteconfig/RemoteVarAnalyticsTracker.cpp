/*
 * Polls once a second until the remote configuration is loaded and analytics is present, then
 * sends the value of one key and subscribes, so that later updates send it again.
 */
#include "analytics/remoteconfig/RemoteVarAnalyticsTracker.h"

#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/IRemoteConfigManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::RemoteConfig {

void RemoteVarAnalyticsTracker::Start() { StartCoroutine(Check(), "Check"); }

Engine::Task<void> RemoteVarAnalyticsTracker::Check() {
    while (true) {
        auto* remote = ServiceLocator::Get<IRemoteConfigManager>();
        auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>(true);
        if (remote && analytics && remote->IsLoaded()) {
            Send();
            _updated = remote->ConfigUpdated().Subscribe([this] { Send(); });
            co_return;
        }
        // The count grows before each one-second wait, so ten waits pass with counts 0 to 9; the
        // next pass finds 10, sends what it has and ends without subscribing.
        if (_tryCount > 9) {
            Send();
            co_return;
        }
        ++_tryCount;
        co_await Engine::WaitForSeconds(1.0);
    }
}

void RemoteVarAnalyticsTracker::Send() {
    auto* remote = ServiceLocator::Get<IRemoteConfigManager>(true);
    const std::string value = remote ? remote->GetValue(RemoteVarName) : std::string();
    auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>(true);
    if (!analytics) return;
    analytics->CustomEvent(AnalyticsEvent, 0, {{"pr_content_id", value.empty() ? std::string("-1") : value}});
}

}  // namespace Tavrick::RemoteConfig
