#include "framework/startup/FrameworkScenes.h"

#include <string>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "framework/saves/GooglePlaySaveStorage.h"
#include "framework/saves/LocalSavedStorage.h"
#include "framework/saves/SaveService.h"
#include "framework/startup/EngineServicesInitializer.h"
#include "framework/startup/Loader.h"
#include "framework/startup/LoaderProgressBar.h"
#include "framework/startup/LoaderWait.h"
#include "framework/startup/NetworkManager.h"
#include "framework/startup/ProjectEntryPoint.h"
#include "framework/startup/SceneLoadingHandler.h"
#include "framework/startup/ScreenUtility.h"
#include "framework/startup/SplashScreenService.h"
#include "framework/startup/UserInfoServiceLocal.h"

namespace Tavrick {

namespace {

// Children of the loader start inactive: the loader binds and resolves them before they wake.
Engine::GameObject* LoaderChild(Engine::GameObject& loader, const std::string& name) {
    Engine::GameObject* child = Engine::GameObject::Create(name, loader.transform());
    child->SetActive(false);
    return child;
}

void AddMarker(Engine::GameObject& loader, const std::string& name, float limit) {
    LoaderChild(loader, name)->AddComponent<LoaderWait>()->timeLimit = limit;
}

void BuildLoaderScene(Engine::Scene) {
    Engine::GameObject* loaderObject = Engine::GameObject::Create("Loader");
    loaderObject->SetActive(false);
    loaderObject->AddComponent<Loader>();
    loaderObject->AddComponent<LoaderCompleteHelper>();

    // Chunk 1: what every later service needs.
    LoaderChild(*loaderObject, "SaveService")->AddComponent<Saves::SaveService>();
    LoaderChild(*loaderObject, "NetworkManager")->AddComponent<NetworkManager>();
    LoaderChild(*loaderObject, "SplashScreenService")->AddComponent<SplashScreenService>();
    LoaderChild(*loaderObject, "EngineServicesInitializer")->AddComponent<EngineServicesInitializer>();
    LoaderChild(*loaderObject, "ScreenUtility")->AddComponent<Utils::ScreenUtility>();
    AddMarker(*loaderObject, "LoaderWait-1", 6.0f);
    // Chunk 2: services that read the save.
    LoaderChild(*loaderObject, "SceneLoadingHandler")->AddComponent<SceneLoadingHandler>();
    LoaderChild(*loaderObject, "UserInfoService")->AddComponent<UserInfoServiceLocal>();
    AddMarker(*loaderObject, "LoaderWait-2", 5.0f);

    Engine::GameObject* entry = Engine::GameObject::Create("ProjectEntryPoint");
    entry->AddComponent<ProjectEntryPoint>()->entryPointObject = loaderObject;

    Engine::GameObject* bar = Engine::GameObject::Create("LoaderProgressBar");
    bar->AddComponent<Engine::Image>();
    bar->AddComponent<LoaderProgressBar>();
}

}  // namespace

void RegisterFrameworkScenes() {
    Engine::Resources::RegisterPrefab("Storages/LocalSavedStorage", [](Engine::GameObject& root) {
        root.AddComponent<Saves::LocalSavedStorage>();
    });
    Engine::Resources::RegisterPrefab("Storages/GooglePlaySaveStorage", [](Engine::GameObject& root) {
        root.AddComponent<Saves::GooglePlaySaveStorage>()->_loadingTimeout = 5.0f;
    });
    Engine::Addressables::RegisterPrefab(SplashScreenService::SPLASH_SCREEN_PREFAB_PATH,
                                         [](Engine::GameObject& root) {
                                             root.AddComponent<Engine::Animator>();
                                             root.AddComponent<SplashScreenView>();
                                         });
    Engine::SceneManager::RegisterScene(0, "Loader", BuildLoaderScene);
    Engine::SceneManager::RegisterScene(1, "Game", [](Engine::Scene) {});
}

}  // namespace Tavrick
