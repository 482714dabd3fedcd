/*
 * Decides at start-up whether this build may run, by comparing its version with two configured
 * ones. Load reads the three texts, lets DecideVersionGate judge them, logs what could not be
 * read, publishes the verdict through Decide, and then either completes the service or opens the
 * popup. After a soft verdict completion comes through UpdatePopupCallback, from the player's
 * answer or from a popup that could not be shown. After a hard verdict no path here completes the
 * service, and that is what holds start-up.
 */
#include "support/version/AuditClientVersionService.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Task.h"
#include "framework/config/ProjectConfig.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceLocator.h"
#include "support/version/ClientVersion.h"
#include "support/version/UpdateClientVersionPopup.h"

namespace Tavrick::Support {

namespace {

// Not awaited: the popup opens on a later frame. A soft popup that cannot be shown must not
// hold start-up, since nobody could answer it; a hard one holds it all the same.
Engine::Task<void> ShowUpdatePopup(Engine::Ref<AuditClientVersionService> service, IPopupsManager* popups,
                                   bool isHardUpdate) {
    // Init gets the callback for both kinds of update but keeps it only for a soft one. The
    // callback looks the service up again through its Ref, as the answer may come many frames
    // later.
    auto init = [service, isHardUpdate](UI::UpdateClientVersionPopup* popup) {
        if (!popup) return;
        popup->Init(isHardUpdate, [service] {
            if (auto* s = service.Get()) s->UpdatePopupCallback();
        });
    };
    // The init function is typed as taking a pointer that may be null, which is why it checks the
    // popup before use.
    Popup* shown = co_await popups->ShowPopupAsync<UI::UpdateClientVersionPopup>(
        POPUP::Update, PopupShow::STACK, std::function<void(UI::UpdateClientVersionPopup*)>(init));
    if (shown || isHardUpdate) co_return;
    Engine::Debug::LogError(
        "AuditClientVersionService: the update popup could not be shown, start-up goes on");
    if (auto* s = service.Get()) s->UpdatePopupCallback();
}

}  // namespace

// Pure comparison without services or logging, so it can be called with plain texts. With minimum
// "1.3" and released "1.5", an application at "1.2.9" gets a hard update, "1.4" a soft one, and
// "1.5.0" is up to date.
VersionGateDecision DecideVersionGate(std::string_view app, std::string_view minimum,
                                      std::string_view released) {
    VersionGateDecision decision;
    const std::optional<ClientVersion> appVersion = ClientVersion::Parse(app);
    const std::optional<ClientVersion> minimumVersion = ClientVersion::Parse(minimum);
    const std::optional<ClientVersion> releasedVersion = ClientVersion::Parse(released);
    // The flags are filled before the early return, so bad configured texts are reported even when
    // the application's own version is unreadable.
    decision.appUnreadable = !appVersion;
    decision.minimumUnreadable = !minimumVersion;
    decision.releasedUnreadable = !releasedVersion;
    if (!appVersion) return decision;
    // The minimum is tested first because a version below it is usually below the released one
    // too, and the soft verdict would then win. An unreadable minimum, an empty text included,
    // falls through to the released test.
    if (minimumVersion && *appVersion < *minimumVersion)
        decision.result = VersionGateResult::HardUpdate;
    else if (releasedVersion && *appVersion < *releasedVersion)
        decision.result = VersionGateResult::SoftUpdate;
    else
        decision.result = VersionGateResult::UpToDate;
    return decision;
}

const char* VersionGateResultName(VersionGateResult result) {
    switch (result) {
        case VersionGateResult::UpToDate:
            return "up to date";
        case VersionGateResult::SoftUpdate:
            return "soft update";
        case VersionGateResult::HardUpdate:
            return "hard update";
        // Leaves the switch for the shared return below, which also gives a value outside the enum
        // a name.
        case VersionGateResult::NotChecked:
            break;
    }
    return "not checked";
}

void AuditClientVersionService::Load() {
    Engine::Debug::Log("AuditClientVersionService Load", this);
    _appVersion = Engine::Application::version();
    auto* config = ServiceLocator::Get<ProjectConfig>();
    if (!config) {
        // Nothing to compare with: the game runs as if up to date.
        Decide(VersionGateResult::NotChecked);
        // Completes without a popup; the minimum and released texts stay empty for readers of the
        // getters.
        ServiceLoadingComplete();
        return;
    }
    _minimumVersion = config->VersionMinimum();
    _releasedVersion = config->VersionReleased();

    const VersionGateDecision decision = DecideVersionGate(_appVersion, _minimumVersion, _releasedVersion);
    if (decision.appUnreadable)
        Engine::Debug::LogError("AuditClientVersionService: the application version \"" +
                                    Engine::LogExcerpt(_appVersion, 64) + "\" cannot be compared",
                                this);
    auto warn = [this](const char* which, const std::string& text) {
        Engine::Debug::LogWarning("AuditClientVersionService: the " + std::string(which) + " version \"" +
                                      Engine::LogExcerpt(text, 64) +
                                      "\" cannot be compared, it does not gate",
                                  this);
    };
    if (decision.minimumUnreadable) warn("minimum", _minimumVersion);
    if (decision.releasedUnreadable) warn("released", _releasedVersion);
    // Published before the switch, so listeners of CheckedEvent run before the service completes
    // or a popup is asked for.
    Decide(decision.result);
    switch (decision.result) {
        case VersionGateResult::HardUpdate:
            OpenPopup(true);
            break;
        case VersionGateResult::SoftUpdate:
            OpenPopup(false);
            break;
        case VersionGateResult::UpToDate:
        // Reached with an unreadable application version: the error is logged above, and the game
        // starts.
        case VersionGateResult::NotChecked:
            ServiceLoadingComplete();
            break;
    }
}

void AuditClientVersionService::UpdatePopupCallback() {
    ServiceLoadingComplete();
}

// The result is stored before the event is raised, so a listener that calls Result() reads the new
// verdict and not the initial NotChecked.
void AuditClientVersionService::Decide(VersionGateResult result) {
    _result = result;
    CheckedEvent.Invoke();
}

// Without a popup manager a soft update counts as answered at once, while a hard one returns
// without completing and start-up stays held.
void AuditClientVersionService::OpenPopup(bool isHardUpdate) {
    auto* popups = ServiceLocator::Get<IPopupsManager>();
    if (!popups) {
        if (!isHardUpdate) UpdatePopupCallback();
        return;
    }
    Engine::RunTask(ShowUpdatePopup(this, popups, isHardUpdate));
}

}  // namespace Tavrick::Support
