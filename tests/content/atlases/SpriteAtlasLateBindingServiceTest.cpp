#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/atlases/SpriteAtlasLateBindingService.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "tests/framework/ServiceFixture.h"

using namespace Tavrick::Atlases;
using Engine::LogType;
using Names = std::vector<std::string>;

namespace {

class SpriteAtlasLateBindingServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        auto config = std::make_unique<SpriteAtlasLateBindingConfig>();
        config->_atlasesToBind = {{"UI", "Atlases/UI"}, {"Shop", "Atlases/Shop"}, {"Renamed", "Atlases/Other"}};
        Engine::Resources::Register("ServiceConfigs/SpriteAtlasLateBindingService", std::move(config));
        Engine::Addressables::RegisterAsset("Atlases/UI", std::make_unique<Engine::SpriteAtlas>("UI", Names{"button"}));
        Engine::Addressables::RegisterAsset("Atlases/Shop", std::make_unique<Engine::SpriteAtlas>("Shop", Names{"coin"}));
        Engine::Addressables::RegisterAsset("Atlases/Other", std::make_unique<Engine::SpriteAtlas>("Other", Names{}));
        service = Engine::GameObject::Create("SpriteAtlasLateBindingService")->AddComponent<SpriteAtlasLateBindingService>();
        StepUntil([&] { return service->IsLoaded(); }, 5);
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Engine::Addressables::UnregisterAll();
        ServiceFixture::TearDown();
    }
    /// The engine asks for an atlas; the callback counts its answers.
    void Request(const std::string& name) {
        service->OnAtlasRequestedHandler(name, [this, name](Engine::SpriteAtlas* atlas) {
            answered.push_back(name + "=" + (atlas ? atlas->name : "null"));
        });
    }
    SpriteAtlasLateBindingService* service = nullptr;
    Names answered;
};

TEST_F(SpriteAtlasLateBindingServiceTest, ARequestLoadsTheConfiguredAtlasOnceAndAnswers) {
    EXPECT_TRUE(service->IsAtlasLoaded({}));
    EXPECT_FALSE(service->IsAtlasLoaded({"UI"})) << "nothing is loaded: not loaded";
    Engine::SpriteAtlasManager::RequestAtlas("UI");  // through the engine's hook
    Request("UI");                                   // a second request while loading starts nothing
    StepFrames(3);
    EXPECT_EQ(Engine::Addressables::ActiveHandleCount(), 1);
    EXPECT_TRUE(Engine::SpriteAtlasManager::IsRegistered("UI"));
    EXPECT_TRUE(answered.empty()) << "the engine's first callback stays";
    EXPECT_TRUE(logs.Has(LogType::Log, "[SpriteAtlasLateBindingService] SpriteAtlas: UI register complete!"));
    EXPECT_TRUE(service->IsAtlasLoaded({"UI"}));
    EXPECT_FALSE(service->IsAtlasLoaded({"UI", "Shop"}));

    Request("Missing");
    EXPECT_TRUE(logs.Has(LogType::Error, "[SpriteAtlasLateBindingService] Binding atlas: Missing not found!"));

    // An atlas whose loaded name differs is kept under its own name, without a callback.
    Request("Renamed");
    StepFrames(3);
    EXPECT_EQ(service->LoadedAtlasNames(), (Names{"Other", "UI"}));
    EXPECT_TRUE(answered.empty());

    service->UnloadLoadedAtlases({"UI", "Shop"});
    EXPECT_TRUE(logs.Has(LogType::Log, "[SpriteAtlasLateBindingService] SpriteAtlas: UI unload complete!(Need load again)"));
    EXPECT_EQ(service->LoadedAtlasNames(), (Names{"Other"}));
    service->UnloadLoadedAtlases();
    EXPECT_EQ(Engine::Addressables::ActiveHandleCount(), 0);
    Request("UI");  // loads again and calls the first stored callback
    StepFrames(3);
    EXPECT_TRUE(service->IsAtlasLoaded({"UI"}));
}

TEST_F(SpriteAtlasLateBindingServiceTest, PreloadsOnlyAskedAtlasesAndRetriesAFailedLoad) {
    EXPECT_FALSE(service->TryPreloadAtlases({"Shop"})) << "never asked for";
    Engine::Addressables::SetFailing("Atlases/Shop");
    Request("Shop");
    StepFrames(3);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "[SpriteAtlasLateBindingService] SpriteAtlas: Atlases/Shop load failed"));
    EXPECT_FALSE(service->IsAtlasLoaded({"Shop"}));
    EXPECT_EQ(Engine::Addressables::ActiveHandleCount(), 0) << "the failed load is released";

    Engine::Addressables::SetFailing("Atlases/Shop", false);
    EXPECT_TRUE(service->TryPreloadAtlases({"Shop", "UI", "Missing"}));
    StepFrames(3);
    EXPECT_EQ(answered, (Names{"Shop=Shop"}));
    EXPECT_TRUE(service->IsAtlasLoaded({"Shop"}));
    EXPECT_FALSE(service->TryPreloadAtlases({"Shop"})) << "loaded already";
}

TEST_F(SpriteAtlasLateBindingServiceTest, AddressableLoaderPlacesItsTemplateUnderItself) {
    Engine::Addressables::RegisterPrefab("Props/Crate", [](Engine::GameObject&) {});
    auto* holder = Engine::GameObject::Create("Holder");
    holder->AddComponent<AddressableLoader>()->_address = "Props/Crate";
    StepFrames(3);
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(holder->transform()->GetChild(0)->gameObject()->name, "Crate(Clone)");
}

}  // namespace
