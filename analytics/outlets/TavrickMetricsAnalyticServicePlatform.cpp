/*
 * Sends each event as one GET request whose whole content is the query string. TryToInit builds
 * the application id that RequestUrl puts into every address, so it has to run before the first
 * event. TrackEvent drops events when no endpoint is configured or the network is down, and
 * otherwise starts SendEventRequest as a coroutine. A request that cannot start throws to the
 * caller, whereas one that fails later is only logged.
 */
#include "analytics/outlets/TavrickMetricsAnalyticServicePlatform.h"

#include <exception>
#include <stdexcept>

#include "analytics/outlets/EndpointSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/web/Web.h"
#include "framework/config/EnumNames.h"
#include "framework/config/StoreConstants.h"
#include "framework/contracts/INetworkManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Analytics {

std::string TavrickMetricsAnalyticServicePlatform::domain() {
    return EndpointSettings::FromEnvironment(EndpointSettings::METRICS_URL_VARIABLE, DefaultDomain, true);
}

void TavrickMetricsAnalyticServicePlatform::TryToInit() {
    if (IsInited) return;
    try {
        // The product name and the store's name, joined by a blank. RequestUrl would send an empty
        // appid if this had not run.
        _appId = Engine::Application::productName() + " " + EnumToString(StoreConstants::GetCurrentStore());
        InitComplete();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("TavrickMetricsAnalyticServicePlatform: init error ") + e.what(), this);
    }
}

std::string TavrickMetricsAnalyticServicePlatform::RequestUrl(const std::string& eventKey) const {
    // Encoded: the id holds a blank, and neither value may add query parameters.
    return domain() + "/input?appid=" + Engine::EscapeURL(_appId) + "&eventid=" + Engine::EscapeURL(eventKey);
}

void TavrickMetricsAnalyticServicePlatform::TrackEvent(AnalyticsEvent& currentEvent) {
    // The bundled address is a placeholder that resolves nowhere: without a configured
    // endpoint the event is dropped quietly rather than failing one request per event.
    if (domain() == DefaultDomain) {
        // The flag limits the message to the first dropped event; later ones are dropped without a
        // log line.
        if (!_placeholderNoted)
            Engine::Debug::Log("TavrickMetricsAnalyticServicePlatform: no metrics endpoint configured, events not sent",
                               this);
        _placeholderNoted = true;
        EventDropped();
        return;
    }
    // A missing network manager does not block sending: only one that reports no connection drops
    // the event.
    auto* network = ServiceLocator::Get<INetworkManager>(true);
    if (network && !network->CheckNetworkConnection(false)) {
        EventDropped();
        return;
    }
    try {
        // A coroutine that does not start is turned into an exception, so the counter below covers
        // started requests only, whatever their later result.
        if (!StartCoroutine(SendEventRequest(RequestUrl(currentEvent.EventKey())), "SendEventRequest"))
            throw std::runtime_error("the outlet is inactive");
        ++_requests;
    } catch (const std::exception& e) {
        Engine::Debug::Log("TavrickMetricsAnalyticServicePlatform: Exception", this);
        Engine::Debug::Log(e.what(), this);
        throw;
    }
}

// Takes the address by value because the coroutine goes on after TrackEvent has returned and its
// temporary string is gone.
Engine::Task<void> TavrickMetricsAnalyticServicePlatform::SendEventRequest(std::string url) {
    Engine::WebRequest request = Engine::WebRequest::Get(url);
    request.timeoutSeconds = 30;
    if (Engine::Application::isEditor()) Engine::Debug::Log("TavrickMetricsAnalyticServicePlatform " + url, this);
    Engine::WebResponse response = co_await Engine::Web::SendAsync(std::move(request));
    if (response.error != Engine::WebError::None)
        Engine::Debug::LogError("TavrickMetricsAnalyticServicePlatform " + response.errorText, this);
}

}  // namespace Tavrick::Analytics
