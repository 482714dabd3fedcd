/*
 * Gives remote configuration tests a private assets folder and a way to build the remote service
 * by hand. SetUp redirects the assets root and TearDown restores it, so an override must call the
 * base version. Tests write assets first and then call MakeRemote, which loads at once unless told
 * otherwise.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "analytics/outlets/FirebaseDependencies.h"
#include "analytics/remoteconfig/RemoteConfigManagerFirebase.h"
#include "engine/core/Resources.h"
#include "tests/analytics/AnalyticsFixture.h"

namespace AnalyticsTest {

/// The analytics fixture with an assets folder of the test's own (for the bundled remote
/// values and configuration assets) and the backend's dependencies available.
class RemoteConfigFixture : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // Saved before the root is changed, since TearDown needs the old value.
        previousRoot = Engine::Resources::AssetsRoot();
        assetsDir = dataDir + "/assets";
        // An ofstream does not create directories, so WriteAsset relies on these two.
        std::filesystem::create_directories(assetsDir + "/RemoteConfig");
        std::filesystem::create_directories(assetsDir + "/ServiceConfigs");
        Engine::Resources::SetAssetsRoot(assetsDir);
        WriteAsset("RemoteConfig/defaults.json", R"({"ab_marker":"A"})");
        Tavrick::FirebaseSDK::FirebaseDependencies::SetStatusForTests(Platform::DependencyStatus::Available);
    }
    void TearDown() override {
        Engine::Resources::SetAssetsRoot(previousRoot);
        AnalyticsFixture::TearDown();
    }
    void WriteAsset(const std::string& path, const std::string& text) {
        std::ofstream(assetsDir + "/" + path) << text;
        // Drops loaded resources so that the next load reads the new text. The temporary stream is
        // closed by then, so the file is complete.
        Engine::Resources::UnloadAll();
    }
    Tavrick::FirebaseSDK::RemoteConfigManagerFirebase* MakeRemote(bool load = true) {
        auto* object = Engine::GameObject::Create("RemoteConfigManagerFirebase");
        remote = object->AddComponent<Tavrick::FirebaseSDK::RemoteConfigManagerFirebase>();
        remote->MarkAsLoadedByLoader();
        Tavrick::ServiceLocator::Bind<Tavrick::IRemoteConfigManager>(remote);
        Tavrick::ServiceLocator::ResolveServicesInComponent(remote, true);
        // Load comes after binding and resolving. Pass false to prepare something before loading.
        if (load) remote->Load();
        return remote;
    }

    std::string previousRoot;
    std::string assetsDir;
    Tavrick::FirebaseSDK::RemoteConfigManagerFirebase* remote = nullptr;
};

}  // namespace AnalyticsTest
