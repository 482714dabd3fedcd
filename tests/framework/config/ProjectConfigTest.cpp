/*
 * Checks how the project settings component reads its JSON asset and what it answers when the
 * asset or a fitting store entry is absent. A test that needs data writes the asset first and then
 * starts the component, because the values are read on its first frame. Captured logs and frame
 * stepping come from the shared fixture. The last test covers a separate component that hands a
 * frame rate to the application.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/config/ProjectConfig.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/TargetFrameRate.h"
#include "tests/framework/ServiceFixture.h"

using Engine::LogType;
using Tavrick::ProjectConfig;

namespace {
// The adjacent literals join into one message. Its wording, spelling included, has to stay the
// same as the logged text.
constexpr const char* kNoCodeError =
    "ProjectConfig : Load : Enter ProjectCode in projectConfig in Loader - CODE must be unique and 4 symbols "
    "lenght : "
    "sample MIRT";
}

class ProjectConfigTest : public ConfigAssetsFixture {
protected:
    // Has to be called before Start, which returns with the settings already loaded.
    void WriteAsset(const std::string& json) { WriteConfigAsset("ProjectConfig", json); }
    // On its own (not under the start-up loader) it binds when enabled and loads on its first frame.
    ProjectConfig* Start() {
        auto* config = Engine::GameObject::Create("ProjectConfig")->AddComponent<ProjectConfig>();
        // One frame completes the load, so tests can read the values as soon as Start returns.
        Step();
        return config;
    }

};

TEST_F(ProjectConfigTest, FirstEntryOfTheBuildsStoreWins) {
    // In a raw literal \n stays a backslash and an n. The JSON reader turns it into a newline,
    // which is then trimmed from the address together with the blanks.
    WriteAsset(R"({"ProjectCode":"MIRT","SupportEmail":"  help@example.com \n","GDPREmail":"p@example.com",
        "StoresConfigs":[
            {"StoreStringID":"Appstore","AppID":"ios.id","VersionReleased":"9.9.9","VersionMinimum":"9.0.0"},
            {"StoreStringID":"googleplay","AppID":"com.first","VersionReleased":"1.4.0","VersionMinimum":""},
            {"StoreStringID":"GooglePlay","AppID":"com.second","VersionReleased":"2.0.0","VersionMinimum":"2.0.0"}]})");
    ProjectConfig* config = Start();
    ASSERT_TRUE(config->IsLoaded());
    EXPECT_EQ(Tavrick::ServiceLocator::Get<ProjectConfig>(), config);
    EXPECT_EQ(config->ProjectCode(), "MIRT");
    EXPECT_EQ(config->SupportEmail(), "help@example.com");
    // The Appstore entry is passed over, googleplay matches GooglePlay without regard to case, and
    // the later entry with com.second is not used.
    EXPECT_EQ(config->AppID(), "com.first");
    EXPECT_EQ(config->VersionReleased(), "1.4.0");
    EXPECT_EQ(config->VersionMinimum(), "0.0.0");       // empty reads as 0.0.0
    EXPECT_EQ(config->Config()->VersionMinimum(), "");  // the raw value
    EXPECT_TRUE(logs.Has(LogType::Log, "ProjectConfig: Load"));
    EXPECT_FALSE(logs.Has(LogType::Error, kNoCodeError));
}

TEST_F(ProjectConfigTest, MissingAssetLoadsWithDefaultsAndAsksForACode) {
    ProjectConfig* config = Start();
    // A missing asset still counts as loaded, so IsLoaded does not tell whether there was any
    // data; the logged error does.
    EXPECT_TRUE(config->IsLoaded());
    EXPECT_TRUE(logs.Has(LogType::Error, kNoCodeError)) << logs.Dump();
    EXPECT_EQ(config->ProjectCode(), "");
    EXPECT_EQ(config->AppID(), "");
    EXPECT_EQ(config->VersionReleased(), "0.0.0");
    EXPECT_EQ(config->VersionMinimum(), "0.0.0");
    EXPECT_EQ(config->GDPRForgetMeWebglClickUrl(), "");
    EXPECT_TRUE(config->IncludeLogs());
    EXPECT_FALSE(config->LogInfo());
    // With no entry for the store the result is null, so it has to be checked before use.
    EXPECT_EQ(config->Config()->GetCurrentStoreConfig(), nullptr);
}

TEST_F(ProjectConfigTest, UnknownStoreNameCountsAsUnknown) {
    WriteAsset(R"({"ProjectCode":"ABCD","StoresConfigs":[{"StoreStringID":"Play Store","AppID":"x"}]})");
    ProjectConfig* config = Start();
    // The blank in "Play Store" keeps it from naming a STORE member. The entry therefore does not
    // count for this build's store, and the id stays empty instead of "x".
    EXPECT_EQ(config->AppID(), "");
    EXPECT_TRUE(logs.Has(LogType::Warning,
                         "ConstantsConvert STORE doesn't contain any values with name: Play Store"));
}

TEST_F(ProjectConfigTest, TargetFrameRateAppliesOnEnable) {
    auto* go = Engine::GameObject::Create("Rate");
    // Switching the object off first leaves time to set the field before the component is enabled.
    // The activation below is then what applies the 30.
    go->SetActive(false);
    auto* rate = go->AddComponent<Tavrick::TargetFrameRate>();
    rate->targetFrameRate = 30;
    go->SetActive(true);
    EXPECT_EQ(Engine::Application::targetFrameRate, 30);
}
