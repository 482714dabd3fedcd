#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Record.h"
#include "engine/core/Task.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceConfig.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::GDPR {

class GDPRServiceConfig : public ServiceConfig {
public:
    /// The current terms version; consent is current when the stored version is at least this.
    int versionTos = 0;
    /// 1: the consent popup shows its 18+ toggle.
    int eighteenToggleActive = 0;
    /// 1: the toggle starts checked.
    int eighteenToggleChecked = 0;
    /// The pages the consent popup links: the terms of service and the privacy policy (empty:
    /// that link is not shown).
    std::string termsUrl;
    std::string privacyUrl;
    TAVRICK_ASSET_RECORD(ServiceConfig, versionTos, eighteenToggleActive, eighteenToggleChecked, termsUrl,
                         privacyUrl)
};

/// Asks once per terms version, during start-up, for the player's consent, and holds back its
/// own loading until the player accepts, so the loader's later chunks start only after consent.
/// `ForgetMe` erases everything the game keeps about the player and quits.
class GDPRService : public ServiceWithConfigOf<GDPRServiceConfig> {
    TAVRICK_SERVICE_BIND(GDPRService)

public:
    static constexpr const char* VERSION_TOS = "VERSION_TOS";
    /// How long the wipe waits for the event-collection SDK's forget-me request (real time).
    static constexpr double ForgetRequestTimeLimitSeconds = 10.0;

    /// Raised when consent is found or given, just before the service reports loaded.
    static Engine::Event<>& GDPRAcceptedEvent();
    /// Raised after the wipe, just before the application quits.
    static Engine::Event<>& UserForgetedEvent();

    void Load() override;

    bool IsGDPRAccepted() const;
    void AuditGDPR();
    void CallGDPRPopup();
    void GDPRPopupCallback();
    void AcceptGDPR();
    void CompleteLoading();

    /// Sends the analytics event, withdraws the ad consent, asks the event-collection SDK to
    /// forget the player, stops attribution, wipes preferences, save data, the SDK's event
    /// files and pending local notifications, and quits. Saves are blocked before anything
    /// else, so nothing is written back in between.
    static Engine::Task<void> ForgetMe();
    /// True once a forget-me wipe has begun in this process: writers of player data stand still.
    static bool IsForgetting();
    /// True once the player's consent was found or given in this process, and no forget-me has
    /// begun since: what outlets that share identifiers wait for.
    static bool IsAccepted();

    static std::string InternalGDPRGetVersionTOS() { return "0"; }

private:
    /// Deletes everything in the data folder, but for the preferences file when asked to keep it.
    static void SweepDataFolder(bool keepPreferences);
    /// After the collector confirmed an earlier forget-me: drops the keys kept for it.
    void FinishSdkForgetMe();
    Engine::Task<void> FinishSdkForgetMeWhenAnswered();

    InjectService<IPopupsManager> _popupsManager{this};
    bool configFound_ = false;
};

}  // namespace Tavrick::GDPR
