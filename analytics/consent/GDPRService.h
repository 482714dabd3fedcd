#pragma once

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
    TAVRICK_ASSET_RECORD(ServiceConfig, versionTos, eighteenToggleActive, eighteenToggleChecked)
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

    static std::string InternalGDPRGetVersionTOS() { return "0"; }

private:
    InjectService<IPopupsManager> _popupsManager{this};
    bool configFound_ = false;
};

}  // namespace Tavrick::GDPR
