#include "app/StartupReport.h"

#include <cstdio>
#include <string>
#include <vector>

#include "analytics/service/AnalyticsService.h"
#include "analytics/service/AnalyticsServicePlatform.h"
#include "app/Registration.h"
#include "content/localisation/PoEditorLocalizeService.h"
#include "economy/currency/wallet/CurrencyService.h"
#include "economy/items/ItemsService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/contracts/IUserInfoService.h"
#include "framework/saves/LocalSavedStorage.h"
#include "framework/saves/SaveService.h"
#include "framework/services/Service.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/Loader.h"
#include "game/levels/progression/LevelsReport.h"
#include "game/levels/upgrades/UpgradesReport.h"
#include "platform/FirebaseRemoteConfig.h"
#include "support/logs/DebugLogHandler.h"
#include "support/logs/DevDebugLogHandler.h"
#include "support/version/AuditClientVersionService.h"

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
Engine::Subscription& VersionGateSubscription() {
    static Engine::Subscription subscription;
    return subscription;
}

// The version check's verdict, once it has decided.
void WatchVersionGate(Loader* loader) {
    auto* gate = loader->gameObject()->GetComponentInChildren<Support::AuditClientVersionService>(true);
    if (!gate) return;
    Engine::Ref<Support::AuditClientVersionService> ref = gate;
    VersionGateSubscription() = gate->CheckedEvent.Subscribe([ref] {
        const Support::AuditClientVersionService* g = ref.Get();
        if (!g) return;
        std::string verdict = Support::VersionGateResultName(g->Result());
        if (g->Result() == Support::VersionGateResult::HardUpdate) verdict += ", start-up held";
        std::printf("version gate: app %s, minimum %s, released %s: %s\n", g->AppVersion().c_str(),
                    g->MinimumVersion().c_str(), g->ReleasedVersion().c_str(), verdict.c_str());
    });
}

/// "items: <n> declared in <g> groups, <k> held (first start | restored)".
void PrintItemsReport() {
    auto* items = dynamic_cast<Items::ItemsService*>(ServiceLocator::Get<Items::IItemsService>(true));
    if (!items || !items->IsLoaded()) return;
    std::printf("items: %zu declared in %zu groups, %lld held (%s)\n", items->DeclaredItemCount(), items->GroupCount(),
                items->HeldCount(), items->WasFirstStart() ? "first start" : "restored");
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
    if (auto* wallet =
            dynamic_cast<Currency::CurrencyService*>(ServiceLocator::Get<Currency::ICurrencyManager>(true))) {
        std::string balances;
        std::vector<Currency::ICurrencyManager::OptionalCurrency> currencies = wallet->GetAllCurrencyType();
        for (size_t i = 0; i < currencies.size() && i < wallet->Balances().size(); ++i) {
            if (!balances.empty()) balances += ", ";
            balances += (currencies[i] ? EnumToString(*currencies[i]) : "?") + " " + std::to_string(wallet->Balances()[i]);
        }
        std::printf("wallet: %s (%s)\n", balances.empty() ? "no currencies" : balances.c_str(),
                    wallet->LoadedFromSave() ? "from save" : "new player");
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
    PrintItemsReport();
    std::printf("%s\n", Game::Levels::LevelsReportLine().c_str());
    for (const std::string& line : Game::Levels::UpgradesReportLines()) std::printf("%s\n", line.c_str());
    std::printf("save file: %s\n", Saves::LocalSavedStorage::SaveFilePath().c_str());
}

}  // namespace

void InstallStartupReport() {
    SceneSubscription() =
        Engine::SceneManager::sceneLoaded().Subscribe([](Engine::Scene scene, Engine::LoadSceneMode) {
            Loader* loader = ServiceLocator::Get<Loader>(true);
            if (scene.buildIndex() == 0 && loader) {
                WatchVersionGate(loader);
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
                std::printf("analytics: %s received %d events, sent %d\n", outlet->gameObject()->name.c_str(),
                            outlet->ReceivedCount(), outlet->TrackedCount());
    }
    std::printf("remote config: %s\n", Platform::RemoteConfigSourceName(Platform::FirebaseRemoteConfig::Source()));
}

void PrintLogsReport() {
    std::string memory = "in-memory log off";
    if (auto* log = dynamic_cast<Debuging::DebugLogHandler*>(ServiceLocator::Get<Debuging::IDebugLogHandler>(true)))
        memory = std::to_string(log->LinesKept()) + " lines kept in memory (" +
                 std::to_string(log->DeletedLinesCounter()) + " dropped)";
    std::string file = "development log off (release build)";
    if (Engine::Application::isDevelopmentBuild()) {
        auto* dev = dynamic_cast<Support::DevDebugLogHandler*>(ServiceLocator::Get<Support::IDevDebugLogHandler>(true));
        if (!dev)
            file = "development log off (no handler)";
        else if (dev->IsWriting())
            file = "development log on (" + dev->_currentLogFileName + ")";
        else
            file = "development log off (file error)";
    }
    std::printf("logs: %s, %s\n", memory.c_str(), file.c_str());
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
