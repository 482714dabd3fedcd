/*
 * Builds the start-up scene in code: an inactive loader whose children are the services, cut into
 * chunks by marker children, plus the entry point and the progress bar. Other libraries add
 * children and chunks through two process-wide lists, which are read when the scene is built, so
 * later calls do not change a loader already standing. The order in which children are created
 * here is the order in which Loader loads them.
 */
#include "framework/startup/FrameworkScenes.h"

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "framework/config/ProjectConfig.h"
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

// The chunk must be 1, 2 or a number given to AddLoaderChunk; for another number no marker is
// added and the child is never built.
struct ExtraChild {
    int chunk;
    std::string name;
    LoaderChildBuilder build;
};

std::vector<ExtraChild>& ExtraChildren() {
    // Created on first use, so static initialisers of other sources can register children whatever
    // order they run in.
    static std::vector<ExtraChild> children;
    return children;
}

// The chunks after the framework's own, by number, with their time limits.
std::map<int, float>& ExtraChunks() {
    static std::map<int, float> chunks;
    return chunks;
}

// Children of the loader start inactive: the loader binds and resolves them before they wake.
Engine::GameObject* LoaderChild(Engine::GameObject& loader, const std::string& name) {
    Engine::GameObject* child = Engine::GameObject::Create(name, loader.transform());
    child->SetActive(false);
    return child;
}

// Closes a chunk: first the children that other libraries registered for it.
void AddMarker(Engine::GameObject& loader, int chunk, float limit) {
    // These come before the marker because the loader waits only for services it met ahead of it.
    for (const ExtraChild& extra : ExtraChildren())
        if (extra.chunk == chunk) extra.build(*LoaderChild(loader, extra.name));
    LoaderChild(loader, "LoaderWait-" + std::to_string(chunk))->AddComponent<LoaderWait>()->timeLimit = limit;
}

void BuildLoaderScene(Engine::Scene) {
    Engine::GameObject* loaderObject = Engine::GameObject::Create("Loader");
    // Held inactive until it is complete: Loader::Awake takes its list of children once, so a
    // child added after that would not be loaded.
    loaderObject->SetActive(false);
    // The game scene waits for an app-open advertisement shown at start.
    loaderObject->AddComponent<Loader>()->_autoLoadWaitsForAdsToEnd = true;
    loaderObject->AddComponent<LoaderCompleteHelper>();

    // Chunk 1: what every later service needs.
    LoaderChild(*loaderObject, "ProjectConfig")->AddComponent<ProjectConfig>();
    LoaderChild(*loaderObject, "SaveService")->AddComponent<Saves::SaveService>();
    LoaderChild(*loaderObject, "NetworkManager")->AddComponent<NetworkManager>();
    LoaderChild(*loaderObject, "SplashScreenService")->AddComponent<SplashScreenService>();
    LoaderChild(*loaderObject, "EngineServicesInitializer")->AddComponent<EngineServicesInitializer>();
    LoaderChild(*loaderObject, "ScreenUtility")->AddComponent<Utils::ScreenUtility>();
    // Loads within a chunk are started one after another without waiting; the marker then waits up
    // to 6 seconds for all of them before chunk 2 starts.
    AddMarker(*loaderObject, 1, 6.0f);
    // Chunk 2: services that read the save.
    LoaderChild(*loaderObject, "SceneLoadingHandler")->AddComponent<SceneLoadingHandler>();
    LoaderChild(*loaderObject, "UserInfoService")->AddComponent<UserInfoServiceLocal>();
    AddMarker(*loaderObject, 2, 5.0f);
    // Chunks that later libraries added, such as a gate that must come last.
    for (const auto& [chunk, limit] : ExtraChunks()) AddMarker(*loaderObject, chunk, limit);

    Engine::GameObject* entry = Engine::GameObject::Create("ProjectEntryPoint");
    entry->AddComponent<ProjectEntryPoint>()->entryPointObject = loaderObject;

    Engine::GameObject* bar = Engine::GameObject::Create("LoaderProgressBar");
    bar->AddComponent<Engine::Image>();
    bar->AddComponent<LoaderProgressBar>();
}

}  // namespace

void AddLoaderChild(int chunk, std::string name, LoaderChildBuilder build) {
    auto& children = ExtraChildren();
    for (ExtraChild& extra : children)
        if (extra.name == name) {
            // The entry keeps its place in the list: with A and B in chunk 2, adding A again for
            // chunk 2 still builds A before B.
            extra = {chunk, std::move(name), std::move(build)};
            return;
        }
    children.push_back({chunk, std::move(name), std::move(build)});
}

void AddLoaderChunk(int chunk, float timeLimit) {
    // Chunks 1 and 2 get their markers in BuildLoaderScene, so accepting 2 here would add its
    // marker and its extra children a second time.
    if (chunk <= 2) {
        Engine::Debug::LogError("AddLoaderChunk: chunk " + std::to_string(chunk) + " belongs to the framework");
        return;
    }
    ExtraChunks()[chunk] = timeLimit;
}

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
    // The indices are relied on elsewhere: Loader checks for 0 to know it is in the first scene,
    // and loads 1 when it is done.
    Engine::SceneManager::RegisterScene(0, "Loader", BuildLoaderScene);
    Engine::SceneManager::RegisterScene(1, "Game", [](Engine::Scene) {});
}

}  // namespace Tavrick
