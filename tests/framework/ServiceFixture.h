#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "engine/testing/EngineTest.h"
#include "framework/services/MonoHelper.h"
#include "framework/services/ServiceLocator.h"

/// A fresh engine plus an empty service locator and an uninitialised MonoHelper.
class ServiceFixture : public Engine::EngineTest {
protected:
    void SetUp() override {
        Engine::EngineTest::SetUp();
        Tavrick::ServiceLocator::ResetForTests();
        Tavrick::MonoHelper::ResetForTests();
    }
};

/// As ServiceFixture, with the resources read from an empty assets folder of the test's own, so
/// each test writes the configuration assets it needs.
class ConfigAssetsFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        previousRoot = Engine::Resources::AssetsRoot();
        assetsDir = dataDir + "/assets";
        std::filesystem::create_directories(assetsDir + "/ServiceConfigs");
        Engine::Resources::SetAssetsRoot(assetsDir);
    }
    void TearDown() override {
        Engine::Resources::SetAssetsRoot(previousRoot);
        ServiceFixture::TearDown();
    }
    /// Writes "ServiceConfigs/<className>.json".
    void WriteConfigAsset(const std::string& className, const std::string& json) {
        std::ofstream(assetsDir + "/ServiceConfigs/" + className + ".json") << json;
    }

    std::string previousRoot;
    std::string assetsDir;
};
