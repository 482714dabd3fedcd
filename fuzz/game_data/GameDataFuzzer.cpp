// The remote game-data value as arbitrary text: through the configuration overlay of the game
// data service and its after-read steps, every upgrade definition over levels 0-50, then the
// level manager's check of the order at load and 20 wins over six test level kinds. No fault, and every sublevel handed out is one its level
// object holds; the calendar answers a promotion type for any day.

#include <cmath>
#include <memory>

#include "engine/core/Resources.h"
#include "framework/contracts/IRemoteConfigManager.h"
#include "fuzz/common/FuzzLevels.h"
#include "game/levels/data/GameDataService.h"
#include "game/levels/upgrades/UpgradeRules.h"

namespace {

class FuzzRemote : public Tavrick::IRemoteConfigManager {
public:
    std::string value;
    Engine::Event<> updated;
    void Load() override {}
    bool IsLoaded() const override { return true; }
    Engine::Event<>& ConfigUpdated() override { return updated; }
    std::string GetValue(std::string_view key) override { return key == "game_data" ? value : std::string(); }
    void UpdateRemoteConfig() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (TavrickFuzz::Quiet(), true);
    (void)quiet;
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    // A fresh asset each run: the overlay writes into the held configuration.
    auto asset = std::make_unique<Tavrick::GameDataConfig>();
    asset->RemoteVarID = "game_data";
    asset->levels = {Tavrick::LevelRemoteData("Main", "0,1,2")};
    Engine::Resources::Register("ServiceConfigs/GameDataService", std::move(asset));

    FuzzRemote remote;
    remote.value = std::string(TavrickFuzz::Text(data, size));
    Tavrick::ServiceLocator::Bind<Tavrick::IRemoteConfigManager>(&remote);
    LevelsTest::MemorySaves saves;
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);

    Engine::GameObject* object = Engine::GameObject::Create("GameDataService");
    object->SetActive(false);
    auto* service = object->AddComponent<Tavrick::GameDataService>();
    service->MarkAsLoadedByLoader();
    Tavrick::ServiceLocator::BindServicesFromComponent(service);
    Tavrick::ServiceLocator::ResolveServicesInComponent(service, true);
    object->SetActive(true);
    service->Load();
    FUZZ_CHECK(service->IsLoaded(), "the game data did not load");
    for (int day = -1; day <= 7; ++day)
        FUZZ_CHECK(Tavrick::EnumIsDefined(service->GetPromoType(day)), "a calendar answer names no promotion");

    // Every upgrade definition, however malformed, evaluates to finite values and no negative price.
    for (const UpgradeModel& upgrade : service->GetUpgrades()) {
        float next = 0;
        for (int level = 0; level <= 50; ++level) {
            Tavrick::Game::Levels::UpgradeStep step = Tavrick::Game::Levels::EvaluateUpgrade(&upgrade, level, next);
            FUZZ_CHECK(std::isfinite(step.value), "an upgrade value is not finite");
            FUZZ_CHECK(std::isfinite(step.nextValue), "an upgrade increment is not finite");
            FUZZ_CHECK(step.price >= 0, "an upgrade price is negative");
            next = step.nextValue;
        }
    }

    auto* manager = LevelsTest::MakeManager(TavrickFuzz::SixKinds({Tavrick::LevelRemoteData("Tangle", "0,1,2")}));
    for (const Tavrick::LevelRemoteData& entry : manager->RemoteLevels()) {
        FUZZ_CHECK(Tavrick::EnumIsDefined(entry.LevelEnumType()), "an entry of no level kind was kept");
        for (int e : entry.SublevelsRange()) FUZZ_CHECK(e >= 0, "a negative sublevel number was kept");
    }
    TavrickFuzz::PlayWins(manager, 20);
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    return 0;
}
