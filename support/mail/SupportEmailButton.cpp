/*
 * Prepares a support mail and hands it to the mail client on a click. Start tries TryInit at once
 * and, if the configuration is not ready, leaves InitRoutine to retry until it is; Inited is the
 * flag that lets a click through. The click joins the device facts with the end of the log, passes
 * the whole to EmailUtil, then reports an analytics event. Log service and analytics are looked up
 * per click and may be absent; the mail still goes out.
 */
#include "support/mail/SupportEmailButton.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/config/ProjectConfig.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/ServiceLocator.h"
#include "support/logs/IDebugLogHandler.h"
#include "support/mail/EmailUtil.h"

namespace Tavrick::UI {

void SupportEmailButton::Start() {
    ButtonClickListener::Start();
    if (!TryInit()) StartCoroutine(InitRoutine(), "InitRoutine");
}

// Retries once a second in unscaled time, so a paused game with a time scale of zero does not stop
// the wait.
Engine::Task<void> SupportEmailButton::InitRoutine() {
    // Stops with the button; `this` lives as long as the routine.
    while (!TryInit()) co_await Engine::WaitForSecondsUnscaled(1.0);
}

bool SupportEmailButton::TryInit() {
    ProjectConfig* config = ServiceLocator::Get<ProjectConfig>(true);
    if (!config || !config->IsLoaded()) return false;
    _projectConfig = config;
    // An empty configured address leaves the value already in SupportEmail in place.
    if (const std::string email = config->SupportEmail(); !email.empty()) SupportEmail = email;
    // A code "AB" gives the subject "Support AB"; without a code a subject already set is kept,
    // and the product name fills in only for an empty one.
    if (const std::string code = config->ProjectCode(); !code.empty())
        MailTheme = "Support " + code;
    else if (MailTheme.empty())
        MailTheme = Engine::Application::productName();
    Inited = true;
    return true;
}

std::string SupportEmailButton::GetDefaultDeviceInfo() {
    return "\n Describe your problem please: \n \n" + Engine::Application::productName() +
           " \n device:" + Engine::SystemInfo::deviceModel + " \n os:" + Engine::SystemInfo::operatingSystem +
           " version:\n" + Engine::Application::version() +
           " \n udid:" + Engine::SystemInfo::deviceUniqueIdentifier + " \n \n ";
}

void SupportEmailButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    if (!Inited) {
        Engine::Debug::LogWarning("SupportEmailButton not inited yet", this);
        return;
    }
    std::string body = GetDefaultDeviceInfo();
    const ProjectConfig* config = _projectConfig.Get();
    auto* logs = ServiceLocator::Get<Debuging::IDebugLogHandler>(true);
    if (config && config->IncludeLogs() && logs) {
        const std::string log = logs->GetLogAsString(config->LogInfo(), config->LogWarnings(),
                                                     config->LogError(), config->LogException());
        // The limit is raised to 0 before the cast: -1 as size_t would be huge and let the whole
        // log through. It bounds the log part only, as the device facts come on top.
        body += Support::EmailUtil::Utf16Tail(log, static_cast<size_t>(std::max(0, _maxCharsInLog)));
    }
    Support::EmailUtil::SendEmail(SupportEmail, MailTheme, body);
    if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>(true))
        analytics->CustomEvent("tk_support_send", 0);
}

}  // namespace Tavrick::UI
