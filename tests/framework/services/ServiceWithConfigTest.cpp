/*
 * Checks where a service's configuration comes from: class defaults, then a JSON asset, then a
 * remote value laid over it. A test writes the asset, binds a fake remote service, and only then
 * starts the service, because everything is resolved and loaded in its first frame. The overlay is
 * written into the loaded asset object itself, so its effect lasts into later loads. Failures
 * along the way are logged under the game object's name, and the service is still expected to
 * finish loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "framework/contracts/IRemoteConfigManager.h"
#include "framework/services/ServiceWithConfig.h"
#include "tests/framework/ServiceFixture.h"

using Engine::LogType;
using Tavrick::ServiceLocator;

namespace TestConfigs {

struct ShopEntry {
    std::string id;
    int price = 0;
    TAVRICK_RECORD(id, price)
};

// These initial values are what a service gets when no asset exists. RemoteVarID is not declared
// here; it comes from the base class, which is why the base is named in the record macro.
class ShopServiceConfig : public Tavrick::ServiceConfig {
public:
    bool Enabled = true;
    int _retries = 3;
    std::string Title = "shop";
    std::vector<ShopEntry> Entries;
    ShopEntry Featured{"hero", 5};
    TAVRICK_ASSET_RECORD(Tavrick::ServiceConfig, Enabled, _retries, Title, Entries, Featured)
};
TAVRICK_ASSET_RECORD_JSON(ShopServiceConfig)

class ShopService : public Tavrick::ServiceWithConfigOf<ShopServiceConfig> {
public:
    using ServiceWithConfig::LoadServiceConfig;
};

// Answers from a map that the test fills, and notes every key it was asked for, so a test can also
// prove that no lookup took place.
class FakeRemoteConfig : public Tavrick::Service, public Tavrick::IRemoteConfigManager {
public:
    std::map<std::string, std::string> values;
    std::vector<std::string> asked;
    bool loaded = true;

    void Load() override {
        // With loaded set to false, completion is never signalled. The service then counts as not
        // loaded although GetValue already answers.
        if (loaded) ServiceLoadingComplete();
    }
    Engine::Event<>& ConfigUpdated() override { return configUpdated; }
    std::string GetValue(std::string_view key) override {
        asked.emplace_back(key);
        auto it = values.find(std::string(key));
        // An unknown key gives an empty string, which the service under test reports as a missing
        // variable.
        return it == values.end() ? std::string() : it->second;
    }
    void UpdateRemoteConfig() override {}

    Engine::Event<> configUpdated;
};

}  // namespace TestConfigs

using namespace TestConfigs;

class ServiceWithConfigTest : public ConfigAssetsFixture {
protected:
    void WriteAsset(const std::string& json) { WriteConfigAsset("ShopService", json); }
    // The flag is set before Load because Load reads it. Load is called directly, so the fake is
    // ready without a frame passing, and the returned pointer lets the test add values before the
    // service starts.
    FakeRemoteConfig* BindRemote(bool loaded) {
        auto* remote = Engine::GameObject::Create("Remote")->AddComponent<FakeRemoteConfig>();
        remote->loaded = loaded;
        remote->Load();
        ServiceLocator::Bind<Tavrick::IRemoteConfigManager>(remote);
        return remote;
    }
    // A service on its own: it resolves and loads on its first frame.
    ShopService* StartService() {
        auto* service = Engine::GameObject::Create("ShopObject")->AddComponent<ShopService>();
        Step();
        return service;
    }
};

TEST_F(ServiceWithConfigTest, MissingAssetGivesClassDefaults) {
    ShopService* service = StartService();
    ASSERT_TRUE(service->IsLoaded());
    ASSERT_NE(service->Config(), nullptr);
    EXPECT_TRUE(service->Config()->Enabled);
    EXPECT_EQ(service->Config()->_retries, 3);
    // The asset path is built from the class name, whereas the log line below carries the game
    // object's name.
    EXPECT_EQ(service->ResourcePath(), "ServiceConfigs/ShopService");
    EXPECT_TRUE(logs.Has(LogType::Log, "ShopObject Load"));
    // The only warning is the injection's: no remote service is bound, and none is needed.
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 1) << logs.Dump();
}

TEST_F(ServiceWithConfigTest, EmptyRemoteVarIdNeverAsksTheRemoteService) {
    WriteAsset(R"({"RemoteVarID":"","Title":"from asset"})");
    FakeRemoteConfig* remote = BindRemote(true);
    remote->values["shop"] = R"({"Title":"remote"})";
    ShopService* service = StartService();
    EXPECT_EQ(service->Config()->Title, "from asset");
    // An empty id ends the overlay before any lookup. Checking the title alone would not show that
    // a needless request had been made.
    EXPECT_TRUE(remote->asked.empty());
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 0) << logs.Dump();
}

TEST_F(ServiceWithConfigTest, RemoteValueOverwritesOnlyTheFieldsItNames) {
    WriteAsset(R"({"RemoteVarID":"shop_cfg","Enabled":true,"_retries":3,"Title":"asset",)"
               R"("Entries":[{"id":"a","price":1},{"id":"b","price":2}]})");
    FakeRemoteConfig* remote = BindRemote(true);
    // Names one field, a list and a member the config does not have. The unknown member is ignored
    // and does not spoil the rest.
    remote->values["shop_cfg"] = R"({"_retries":9,"Entries":[{"id":"c"}],"Unknown":1})";
    ShopService* service = StartService();

    const ShopServiceConfig* config = service->Config();
    EXPECT_EQ(remote->asked, std::vector<std::string>{"shop_cfg"});
    EXPECT_EQ(config->_retries, 9);
    EXPECT_EQ(config->Title, "asset");
    EXPECT_TRUE(config->Enabled);
    ASSERT_EQ(config->Entries.size(), 1u);  // lists are replaced whole
    EXPECT_EQ(config->Entries[0].id, "c");
    // The new entry has no price and gets the default 0. It does not inherit the 1 of the entry
    // that stood first before.
    EXPECT_EQ(config->Entries[0].price, 0);
    // Compares addresses: the service's config is the very object the resource cache returns, so a
    // remote value also changes what other users of that asset see.
    EXPECT_EQ(config, Engine::Resources::TryLoad<ShopServiceConfig>("ServiceConfigs/ShopService"));
}

TEST_F(ServiceWithConfigTest, RemoteValueNamingOneFieldOfANestedRecordChangesThatFieldAlone) {
    WriteAsset(R"({"RemoteVarID":"shop_cfg","Featured":{"id":"asset hero","price":7}})");
    BindRemote(true)->values["shop_cfg"] = R"({"Featured":{"price":9}})";
    ShopService* service = StartService();
    // Unlike a list, a nested record is merged field by field. The price goes from 7 to 9 and the
    // asset's id remains.
    EXPECT_EQ(service->Config()->Featured.price, 9);
    EXPECT_EQ(service->Config()->Featured.id, "asset hero");
}

TEST_F(ServiceWithConfigTest, ConfigDiagnosticLineIsAnExcerpt) {
    ShopServiceConfig config;
    config.name = "ShopService";
    // Written out in full, 5000 entries would far exceed the 1000 characters allowed below, so the
    // limit proves that the line is cut.
    config.Entries.assign(5000, ShopEntry{"item", 1});
    logs.Clear();
    config.ParseObjectToJsonInLog();
    ASSERT_EQ(logs.Entries().size(), 1u);
    const std::string line = logs.Entries()[0].message;
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(line.rfind("RemoteJsonObject: ShopService {\n  \"RemoteVarID\": \"\",", 0), 0u)
        << line.substr(0, 80);
    EXPECT_LT(line.size(), 1000u);
}

TEST_F(ServiceWithConfigTest, InvalidRemoteJsonChangesNothingAndTheServiceStillLoads) {
    // In three of the values a valid _retries of 9 stands before the bad part. The field staying
    // at 3 shows that nothing is applied unless the whole value is good. 1e10 is beyond a 32-bit
    // int, and the last value nests arrays 100000 deep.
    const std::vector<std::string> badValues = {
        R"({"_retries":9,"Title":)",     // malformed
        R"({"_retries":9,"Title":42})",  // a member of the wrong type
        R"(["not","an","object"])",
        R"({"_retries":1e10})",  // a number its field cannot hold
        R"({"_retries":9,"Entries":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    for (const std::string& bad : badValues) {
        SCOPED_TRACE(bad);
        // The previous pass left its service and config behind, so engine, table and log are reset
        // first. The asset is written after the reset and before the service starts.
        Engine::Reset();
        ServiceLocator::ResetForTests();
        logs.Clear();
        WriteAsset(R"({"RemoteVarID":"shop_cfg","_retries":3,"Title":"asset"})");
        BindRemote(true)->values["shop_cfg"] = bad;
        ShopService* service = StartService();
        EXPECT_TRUE(service->IsLoaded());
        EXPECT_EQ(service->Config()->_retries, 3);
        EXPECT_EQ(service->Config()->Title, "asset");
        EXPECT_TRUE(logs.HasSubstring(LogType::Error,
                                      "ShopObject: Load ServiceWithConfig failed: remote value of shop_cfg"))
            << logs.Dump();
    }
}

TEST_F(ServiceWithConfigTest, OverlayWarnings) {
    const std::string prefix = "ShopObject: Load ServiceWithConfig failed: ";
    WriteAsset(R"({"RemoteVarID":"shop_cfg","_retries":3})");

    // Nothing bound under the remote interface.
    ShopService* service = StartService();
    EXPECT_TRUE(logs.Has(LogType::Warning, prefix + "Can't resolve IRemoteConfigManager"));
    EXPECT_TRUE(service->IsLoaded());

    // Bound but not loaded yet: warned, and the value it has is still applied.
    logs.Clear();
    FakeRemoteConfig* remote = BindRemote(false);
    remote->values["shop_cfg"] = R"({"_retries":5})";
    // The injected field was resolved in the first frame, when nothing was bound. Binding the
    // remote later does not fill it, so it has to be resolved again before the reload.
    service->ResolveInjectedFields(false);
    service->LoadServiceConfig();
    EXPECT_TRUE(logs.Has(LogType::Warning,
                         prefix + "IRemoteConfigManager service is not loaded yet! Will be get blank or "
                                  "cached value from previous session."));
    EXPECT_EQ(service->Config()->_retries, 5);

    // No value under the key.
    logs.Clear();
    remote->values.clear();
    service->LoadServiceConfig();
    EXPECT_TRUE(logs.Has(LogType::Warning, prefix + "can't find var shop_cfg in remote config"));
    // Reloading returns the same asset object, which still holds the 5 from the earlier overlay
    // and not the 3 that was written to the asset.
    EXPECT_EQ(service->Config()->_retries, 5);  // the asset keeps what it had
}
