#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/consent/GDPRService.h"
#include "analytics/service/AnalyticsService.h"
#include "analytics/service/AnalyticsServicePlatform.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/services/ServiceLocator.h"
#include "tests/analytics/ServiceMaker.h"
#include "tests/framework/ServiceFixture.h"

namespace AnalyticsTest {

using Tavrick::Analytics::AnalyticsEvent;
using Tavrick::Analytics::AnalyticsEventQueue;
using Tavrick::Analytics::AnalyticsParameters;

/// An outlet that records what it is handed; initialises at once unless told to wait.
class RecordingPlatform : public Tavrick::Analytics::AnalyticsServicePlatform {
public:
    bool initAtOnce = true;
    bool testers = false;
    int inits = 0;
    std::vector<std::pair<std::string, AnalyticsParameters>> tracked;

    void TryToInit() override {
        ++inits;
        if (initAtOnce) InitComplete();
    }
    bool CanTesterBeTracked() override { return testers; }
    void TrackEvent(AnalyticsEvent& e) override { tracked.emplace_back(e.EventKey(), e.Parameters()); }

    const AnalyticsEventQueue& Queue() const { return _eventQueue; }
    std::vector<std::string> QueuedKeys() const {
        std::vector<std::string> keys;
        for (const auto& e : _eventQueue) keys.push_back(e.EventKey());
        return keys;
    }
    std::vector<std::string> TrackedKeys() const {
        std::vector<std::string> keys;
        for (const auto& [k, p] : tracked) keys.push_back(k);
        return keys;
    }
};

/// A fresh engine and locator with recording outlet templates "Test/OutletA" and "Test/OutletB"
/// (outlets that hold their events: they never initialise unless a test says so).
class AnalyticsFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        for (const char* name : {"A", "B"})
            Engine::Resources::RegisterPrefab(std::string("Test/Outlet") + name, [this, name](Engine::GameObject& root) {
                auto* outlet = root.AddComponent<RecordingPlatform>();
                outlet->initAtOnce = initOutlets;
                outlet->testers = std::string(name) == "B";
            });
        UseOutlets({{"Test/OutletA", "Test/OutletB"}});
        if (consentAtStart) GiveConsent();
    }

    /// The player's consent, as the consent service reports it once found or given: every
    /// outlet that shares identifiers waits for it. (No configuration asset is registered:
    /// registered assets stay for the whole process.)
    void GiveConsent() {
        AnalyticsTest::MakeLoaderService<Tavrick::GDPR::GDPRService>(false)->CompleteLoading();
    }

    /// The configuration: one store entry of this build per list.
    void UseOutlets(const std::vector<std::vector<std::string>>& entries) {
        auto config = std::make_unique<Tavrick::Analytics::Internal::AnalyticsServiceConfig>();
        for (const auto& list : entries) config->Stores.push_back({Tavrick::STORE::GooglePlay, list});
        Engine::Resources::Register("ServiceConfigs/AnalyticsService", std::move(config));
    }

    /// The service bound under its interface, loaded by hand (as the loader would) when asked.
    Tavrick::Analytics::AnalyticsService* MakeService(bool load = true) {
        auto* object = Engine::GameObject::Create("AnalyticsService");
        Engine::DontDestroyOnLoad(object);  // as the loader's services live across scenes
        service = object->AddComponent<Tavrick::Analytics::AnalyticsService>();
        service->MarkAsLoadedByLoader();
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(service);
        if (load) service->Load();
        return service;
    }

    RecordingPlatform* Outlet(size_t index) {
        const auto& list = service->Platforms();
        return index < list.size() ? dynamic_cast<RecordingPlatform*>(list[index].Get()) : nullptr;
    }

    bool initOutlets = false;
    /// Cleared by fixtures that test what happens before consent.
    bool consentAtStart = true;
    Tavrick::Analytics::AnalyticsService* service = nullptr;
};

}  // namespace AnalyticsTest
