#pragma once

// The game's own analytics service, with the seven outlets of its configuration, and its save
// service over a data folder of the program's own (removed when the program ends), for figures
// that must carry what reporting and saving a change cost. Include from one file of a program.

#include <string>

#include "analytics/AnalyticsRegistration.h"
#include "analytics/service/AnalyticsService.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/saves/SaveService.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/FrameworkScenes.h"
#include "framework/startup/Loader.h"
#include "tests/e2e/DataFolder.h"

namespace Tavrick::Bench {

/// Brings both services up on a fresh engine (call after `Engine::Reset`,
/// `ServiceLocator::ResetForTests` and `Loader::ResetForTests`): loaded, bound and injectable as
/// the loader leaves them.
inline void StartGameAnalyticsAndSaves() {
    static TavrickE2E::DataFolder folder("bench-services");
    static const bool registered = [] {
        Tavrick::RegisterFrameworkScenes();
        Tavrick::Analytics::RegisterAnalytics();
        return true;
    }();
    (void)registered;
    Engine::Application::SetPersistentDataPath(folder.path().string());
    // Under a loader, as in the first scene: it injects, binds and loads them in order, and
    // the save service writes once every service it knows of has loaded.
    Engine::GameObject* root = Engine::GameObject::Create("Loader");
    root->SetActive(false);
    root->AddComponent<Tavrick::Loader>();
    auto* saves = Engine::GameObject::Create("SaveService", root->transform())
                      ->AddComponent<Tavrick::Saves::SaveService>();
    auto* analytics = Engine::GameObject::Create("AnalyticsService", root->transform())
                          ->AddComponent<Tavrick::Analytics::AnalyticsService>();
    root->SetActive(true);
    // The storages answer and the outlets start over the next frames.
    for (int i = 0; i < 120 && !(saves->IsLoaded() && analytics->IsLoaded()); ++i) Engine::Step(1.0f / 60);
}

}  // namespace Tavrick::Bench
