/*
 * Tests two services built on the skins manager: a shop service that loads custom logic objects by
 * name, and an unlocker that grants themes for progress steps. Each service gets its configuration
 * from a registered resource and is then taken by hand through binding, injection and loading.
 * Custom logic arrives asynchronously, so its test steps frames before looking, while step rewards
 * act at once on the manager's records.
 */
#include <gtest/gtest.h>

#include "economy/skins/SkinsShopService.h"
#include "engine/assets/Addressables.h"
#include "tests/economy/skins/SkinsFixture.h"

using namespace SkinsTest;
using Engine::LogType;
using namespace Tavrick::Skins;

namespace {

/// A custom logic template's component.
class FixedLogic : public Engine::Behaviour, public IThemeCustomLogicBehavior {
public:
    bool CanShow() override { return true; }
    void InvokeOnClickAction() override { ++clicks; }
    bool IsUnlocked() const override { return false; }
    SkinStatus GetCurrentStatus() override { return SkinStatus::Custom; }
    int clicks = 0;
};

class SkinsShopServiceTest : public SkinsFixture {
protected:
    // Prefabs registered by a test are shared beyond it, so they are dropped before the base
    // fixture tears down.
    void TearDown() override {
        Engine::Addressables::UnregisterAll();
        SkinsFixture::TearDown();
    }
    // The configuration is registered under the service's own name before the component exists.
    // Marking, binding and injection then come before Load, so that Load runs on a service whose
    // declared fields are resolved.
    template <class S, class C>
    S* StartService(const std::string& name, std::unique_ptr<C> config) {
        Engine::Resources::Register("ServiceConfigs/" + name, std::move(config));
        auto* go = Engine::GameObject::Create(name);
        S* service = go->AddComponent<S>();
        service->MarkAsLoadedByLoader();
        service->BindDeclaredService();
        service->ResolveInjectedFields(true);
        service->Load();
        return service;
    }
};

SkinsShopElementConfig Logic(const std::string& skin, const std::string& logic) {
    SkinsShopElementConfig entry;
    entry.SkinID = skin;
    entry.GroupID = 1;
    entry.CustomLogic = logic;
    return entry;
}

TEST_F(SkinsShopServiceTest, CustomLogicIsRegisteredOncePerNameAfterTheServiceLoaded) {
    Engine::Addressables::RegisterPrefab("ThemeBehaviors/Fixed", [](Engine::GameObject& root) { root.AddComponent<FixedLogic>(); });
    Engine::Addressables::RegisterPrefab("ThemeBehaviors/Empty", [](Engine::GameObject&) {});
    auto config = std::make_unique<SkinsShopServiceConfig>();
    // Four entries produce three objects: "Fixed" twice, "Empty" once and "Missing" not at all,
    // since no prefab has that address.
    config->_skins = {Logic("gold", "Fixed"), Logic("neon", "Fixed"), Logic("classic", "Empty"), Logic("ruby", "Missing")};
    auto* shop = StartService<SkinsShopService>("SkinsShopService", std::move(config));
    EXPECT_TRUE(shop->IsLoaded());
    EXPECT_EQ(shop->GetSkinCustomLogic("Fixed"), nullptr) << "not built yet";
    // The object count and the lookup are checked only after no request is pending and two more
    // frames have passed; right after the start the lookup still gives null.
    ASSERT_TRUE(StepUntil([] { return Engine::Addressables::PendingCount() == 0; }));
    StepFrames(2);
    // The cast turns the returned interface into the concrete component and also yields null for a
    // null result, so the assertion below covers both a missing logic and a wrong type.
    auto* logic = dynamic_cast<FixedLogic*>(shop->GetSkinCustomLogic("Fixed"));
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->gameObject()->transform()->parent(), shop->transform());
    EXPECT_EQ(shop->transform()->childCount(), 3) << "a name listed twice is built twice; a missing one not at all";
    EXPECT_EQ(shop->GetSkinCustomLogic("Empty"), nullptr) << "an object without a logic component";
    EXPECT_EQ(shop->GetSkinCustomLogic("Missing"), nullptr);
}

TEST_F(SkinsShopServiceTest, ProgressStepsUnlockTheirThemesAndSkipUnknownOnes) {
    StartManager(TwoGroups());
    auto config = std::make_unique<SkinsProgressUnlockerConfig>();
    // Each step holds a step number, a theme name and a group. The unknown "ruby" sits between two
    // valid entries of step 10, so reaching "dark" proves the loop goes on after a miss.
    config->SkinsProgressSteps = {{10, "neon", 1}, {10, "ruby", 1}, {10, "dark", 0}, {20, "gold", 1}};
    auto* unlocker = StartService<SkinsProgressUnlocker>("SkinsProgressUnlocker", std::move(config));
    std::vector<std::string> unlocked;
    auto sub = unlocker->SkinUnlokedForProgressEvent.Subscribe([&](const std::string& n) { unlocked.push_back(n); });
    // Both groups are read first because activation is ignored in a group that has no record yet.
    SkinsManager::GetActiveSkin(0);
    SkinsManager::GetActiveSkin(1);
    Engine::LogCapture logs;

    // With true, each theme is unlocked and also activated in its own group: "neon" in group 1 and
    // "dark" in group 0.
    unlocker->TakeStepReward(10, true);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"neon", "dark"}));
    EXPECT_TRUE(logs.Has(LogType::Warning, "SkinsProgressUnlocker: TakeStepReward not founded skin with name ruby"));
    EXPECT_FALSE(SkinsManager::IsSkinLocked(std::string("neon"), 1));
    EXPECT_FALSE(SkinsManager::IsSkinLocked(std::string("dark"), 0));
    EXPECT_EQ(SkinsManager::GetActiveSkin(1)->name, "neon");
    EXPECT_EQ(SkinsManager::GetActiveSkin(0)->name, "dark");

    unlocker->TakeStepReward(20, false);
    EXPECT_EQ(SkinsManager::GetActiveSkin(1)->name, "neon") << "unlocked without activating";

    EXPECT_EQ(unlocker->GetStepIDForSkin("dark"), 10);
    // A theme that no step names gives -1, so callers can tell it from a real step number.
    EXPECT_EQ(unlocker->GetStepIDForSkin("light"), -1);
    EXPECT_EQ(unlocker->GetSkinForStepID(20), "gold");
    EXPECT_EQ(unlocker->GetSkinForStepID(30), "");
}

}  // namespace
