#include "analytics/consent/GDPRService.h"

#include <filesystem>
#include <string>
#include <vector>

#include "analytics/consent/GDPRPopup.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "eventsdk/TRD.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/IFilesLoader.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceLocator.h"
#include "platform/AppsFlyer.h"
#include "platform/LocalNotifications.h"
#include "platform/MaxSdk.h"

namespace Tavrick::GDPR {

TAVRICK_ASSET_RECORD_JSON(GDPRServiceConfig)

using Engine::PlayerPrefs;

namespace {

// Process-wide state of consent, back to its start at every engine reset (each test starts
// afresh; a game process resets never).
struct ConsentState {
    Engine::Event<> accepted;
    Engine::Event<> forgotten;
    bool forgetting = false;
    bool given = false;
};

ConsentState& State() {
    static ConsentState state;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::OnReset([] {
            state.accepted.UnsubscribeAll();
            state.forgotten.UnsubscribeAll();
            state.forgetting = false;
            state.given = false;
        });
    }
    return state;
}

}  // namespace

Engine::Event<>& GDPRService::GDPRAcceptedEvent() { return State().accepted; }
Engine::Event<>& GDPRService::UserForgetedEvent() { return State().forgotten; }
bool GDPRService::IsForgetting() { return State().forgetting; }
bool GDPRService::IsAccepted() {
    return State().given && !State().forgetting;
}

void GDPRService::Load() {
    Engine::Debug::Log("GDPRService Load", gameObject());
    FinishSdkForgetMe();
    if (TavrickDL::TRD::ForgetMePending())
        StartCoroutine(FinishSdkForgetMeWhenAnswered(), "FinishSdkForgetMeWhenAnswered");
    // The class defaults stand in for a missing asset; consent then counts as not given.
    configFound_ = Engine::Resources::TryLoad<GDPRServiceConfig>(ResourcePath()) != nullptr;
    LoadServiceConfig();
    AuditGDPR();
}

bool GDPRService::IsGDPRAccepted() const {
    if (!Config() || !configFound_) return false;
    return PlayerPrefs::GetInt(VERSION_TOS, 0) >= Config()->versionTos;
}

void GDPRService::AuditGDPR() {
    if (IsGDPRAccepted())
        AcceptGDPR();
    else
        CallGDPRPopup();
}

void GDPRService::GDPRPopupCallback() {
    PlayerPrefs::SetInt(VERSION_TOS, Config() ? Config()->versionTos : 0);
    AcceptGDPR();
}

void GDPRService::AcceptGDPR() {
    if (Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer) {
        StartCoroutine([](GDPRService* self) -> Engine::Task<void> {
            self->CompleteLoading();
            co_return;
        }(this));
        return;
    }
    CompleteLoading();
}

void GDPRService::CompleteLoading() {
    State().given = true;
    GDPRAcceptedEvent().Invoke();
    ServiceLoadingComplete();
}

Engine::Task<void> GDPRService::ForgetMe() {
    State().forgetting = true;
    // First of all: no save may be written back while, or after, the data goes.
    if (auto* saves = ServiceLocator::Get<Saves::ISaveService>(true)) saves->BlockSaves();

    if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>(true))
        analytics->CustomEvent("tk_gdpr_forgeted", 0);
    Platform::MaxSdkAndroid::SetHasUserConsent(false);

    bool forgotten = false;
    if (TavrickDL::TRD* sdk = TavrickDL::TRD::Instance()) {
        sdk->ForgetMe();
        // The request goes out on later frames; the wipe below must not take the SDK's keys
        // from under it. Wait a bounded time for its answer.
        const double deadline = Engine::Time::realtimeSinceStartup + ForgetRequestTimeLimitSeconds;
        Engine::Ref<TavrickDL::TRD> sdkRef(sdk);
        while (sdkRef && sdkRef->IsUploading() && !TavrickDL::TRD::ForgetMeAnswered() &&
               Engine::Time::realtimeSinceStartup < deadline)
            co_await Engine::NextFrame();
        forgotten = TavrickDL::TRD::ForgetMeAnswered();
        if (TavrickDL::TRD::ForgetMeToRepeat(forgotten))
            Engine::Debug::LogWarning("GDPRService: the forget-me request did not complete; it is sent again at the next start");
    }
    Platform::AppsFlyer::stopSDK(true);

    // Every preference goes, but for the few the SDK needs to repeat an unanswered request;
    // its event files go too: its tracker was replaced, so nothing writes there any more.
    const TavrickDL::TRD::LocalWipe sdkWipe = TavrickDL::TRD::WipeLocalState(forgotten);
    if (!sdkWipe.filesError.empty())
        Engine::Debug::LogError("GDPRService: could not delete the event files: " + sdkWipe.filesError);
    std::string clearError;
    if (!Platform::LocalNotifications::ClearAllNotifications(&clearError))
        Engine::Debug::LogError("GDPRService: could not clear the pending notifications: " + clearError);

    // The content cache: the loader's worker settles first, so no queued file lands after.
    if (auto* files = ServiceLocator::Get<IFilesLoader>(true)) files->ClearCache();

    if (auto* saves = ServiceLocator::Get<Saves::ISaveService>(true)) co_await saves->DeleteSaveData();

    // Whatever else the game wrote under its data folder (remote-configuration values with the
    // A/B marker, the cloud copy, unreadable saves kept aside, caches, logs) goes too: the next
    // start finds what a new install finds, and at most the SDK's keys for its repeated request.
    SweepDataFolder(sdkWipe.keptForgetMeKeys);

    UserForgetedEvent().Invoke();
    Engine::Application::Quit();
}

void GDPRService::SweepDataFolder(bool keepPreferences) {
    namespace fs = std::filesystem;
    const fs::path folder = Engine::Application::persistentDataPath();
    const fs::path preferences = fs::path(PlayerPrefs::FilePath()).lexically_normal();
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder, error)) entries.push_back(entry.path());
    for (const fs::path& entry : entries) {
        if (keepPreferences && entry.lexically_normal() == preferences) continue;
        std::error_code removeError;
        fs::remove_all(entry, removeError);
        if (removeError)
            Engine::Debug::LogError("GDPRService: could not delete " + entry.filename().string() + ": " +
                                    removeError.message());
    }
}

void GDPRService::FinishSdkForgetMe() {
    // The collector confirmed an earlier forget-me: the keys kept to repeat it go, so the event
    // SDK and attribution start as on a new install, with a new user id.
    if (!TavrickDL::TRD::FinishAnsweredForgetMe()) return;
    Engine::Debug::Log("GDPRService: the earlier forget-me was confirmed; the event SDK starts afresh",
                       gameObject());
}

Engine::Task<void> GDPRService::FinishSdkForgetMeWhenAnswered() {
    // The repeated request is answered on a later frame; until then the keys stay.
    while (TavrickDL::TRD::ForgetMePending())
        co_await Engine::WaitForSecondsRealtime(1.0);
    FinishSdkForgetMe();
}

}  // namespace Tavrick::GDPR

namespace Tavrick::GDPR {

void GDPRService::CallGDPRPopup() {
    IPopupsManager* popups = _popupsManager.Get();
    if (!popups) {
        // Without a popup service nobody can accept: the chunk's time limit decides.
        Engine::Debug::LogError("GDPRService: no IPopupsManager to ask for consent", this);
        return;
    }
    GDPRPopup* popup = popups->ShowPopup<GDPRPopup>(POPUP::GDPR, PopupShow::STACK);
    if (!popup) {
        Engine::Debug::LogError("GDPRService: the consent popup could not be shown", this);
        return;
    }
    GDPRServiceConfig* config = Config();
    Engine::Ref<GDPRService> self(this);
    popup->Init([self] { if (self) self->GDPRPopupCallback(); }, config->eighteenToggleActive,
                config->eighteenToggleChecked);
    popup->SetLinks(config->termsUrl, config->privacyUrl);
}

}  // namespace Tavrick::GDPR
