#include "app/StartupReport.h"

#include <cstdio>
#include <string>

#include "analytics/service/AnalyticsService.h"
#include "analytics/service/AnalyticsServicePlatform.h"
#include "app/Registration.h"
#include "content/localisation/PoEditorLocalizeService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/contracts/IUserInfoService.h"
#include "framework/saves/LocalSavedStorage.h"
#include "framework/saves/SaveService.h"
#include "framework/services/Service.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/Loader.h"
#include "platform/FirebaseRemoteConfig.h"

namespace Tavrick::App {

namespace {

Engine::Subscription& ChunkSubscription() {
    static Engine::Subscription subscription;
    return subscription;
}
Engine::Subscription& SceneSubscription() {
    static Engine::Subscription subscription;
    return subscription;
}

void PrintGameSceneReport(Loader* loader) {
    std::printf("start-up: game scene loaded at %.2f s\n", loader ? loader->GetCurrentLoadingTime() : 0.0f);
    if (loader) {
        std::string loaded, waiting;
        for (Service* service : loader->gameObject()->GetComponentsInChildren<Service>(true)) {
            std::string& list = service->IsLoaded() ? loaded : waiting;
            if (!list.empty()) list += ", ";
            list += service->gameObject()->name;
        }
        std::printf("start-up: services loaded: %s\n", loaded.empty() ? "none" : loaded.c_str());
        if (!waiting.empty()) std::printf("start-up: services still loading: %s\n", waiting.c_str());
    }
    if (IUserInfoService* user = ServiceLocator::Get<IUserInfoService>(true)) {
        std::printf("user: session count %d, playing days %d, first launch %s, installed %s\n",
                    user->SessionCount(), user->PlayingDaysCount(), user->IsFirstLaunch() ? "yes" : "no",
                    user->InstallDate().ToString().c_str());
    }
    if (auto* texts = dynamic_cast<Localisation::PoEditorLocalizeService*>(
            ServiceLocator::Get<Localisation::ILocalisationManager>(true))) {
        std::string refresh = texts->IsRefreshing() ? ", web refresh under way" : "";
        if (!texts->RefreshOffReason().empty()) refresh = ", web refresh off (" + texts->RefreshOffReason() + ")";
        std::printf("localisation: language %s, %d texts, table %s%s\n", texts->CurrentLanguageCode().c_str(),
                    texts->TextCount(), Localisation::TableSourceName(texts->Source()), refresh.c_str());
    }
    std::printf("save file: %s\n", Saves::LocalSavedStorage::SaveFilePath().c_str());
}

}  // namespace

void InstallStartupReport() {
    SceneSubscription() =
        Engine::SceneManager::sceneLoaded().Subscribe([](Engine::Scene scene, Engine::LoadSceneMode) {
            Loader* loader = ServiceLocator::Get<Loader>(true);
            if (scene.buildIndex() == 0 && loader) {
                ChunkSubscription() = loader->ChunkLoadedEvent.Subscribe([loader](int loaded, int markers) {
                    std::printf("start-up: chunk %d loaded at %.2f s (%d markers)\n", loaded,
                                loader->GetCurrentLoadingTime(), markers);
                });
            } else if (scene.buildIndex() == 1) {
                PrintGameSceneReport(loader);
            }
        });
}

void PrintAnalyticsReport() {
    auto* analytics =
        dynamic_cast<Analytics::AnalyticsService*>(ServiceLocator::Get<Analytics::IAnalyticsManager>(true));
    if (analytics) {
        for (const auto& ref : analytics->Platforms())
            if (const Analytics::AnalyticsServicePlatform* outlet = ref.Get())
                std::printf("analytics: %s received %d events, sent %d, dropped %d\n",
                            outlet->gameObject()->name.c_str(), outlet->ReceivedCount(), outlet->SentCount(),
                            outlet->DroppedCount());
    }
    std::printf("remote config: %s\n", Platform::RemoteConfigSourceName(Platform::FirebaseRemoteConfig::Source()));
}

bool NothingLeftToDo() {
    Loader* loader = ServiceLocator::Get<Loader>(true);
    if (!loader || !loader->IsLoadingComplete()) return false;
    if (Engine::SceneManager::GetActiveScene().buildIndex() != 1) return false;
    std::string notLoaded;
    if (!loader->CheckAllServicesLoaded(notLoaded)) return false;
    auto* saves = dynamic_cast<Saves::SaveService*>(ServiceLocator::Get<Saves::ISaveService>(true));
    return !saves || !saves->HasPendingSave();
}

}  // namespace Tavrick::App
