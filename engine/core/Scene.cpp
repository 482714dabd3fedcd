/*
 * Implements scene handles and the scene manager as a thin layer over World, which holds the
 * registry, the loaded scenes, the active handle and the events. A Scene carries just an integer,
 * so its queries look the data up again and fall back to a neutral value when the handle no longer
 * resolves. Load calls check the registry and queue a request in pendingLoads without building
 * anything themselves, whereas unloading and switching the active scene act within the call. A
 * scene must therefore be registered before it can be requested by index or name.
 */
#include "engine/core/Scene.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace Engine {

bool Scene::IsValid() const { return World::Get().FindScene(handle_) != nullptr; }
bool Scene::isLoaded() const { return IsValid(); }

std::string Scene::name() const {
    SceneData* s = World::Get().FindScene(handle_);
    return s ? s->name : std::string();
}

int Scene::buildIndex() const {
    SceneData* s = World::Get().FindScene(handle_);
    return s ? s->buildIndex : -1;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (SceneData* s = World::Get().FindScene(handle_))
        for (auto& r : s->roots) out.push_back(r.get());
    return out;
}

int Scene::rootCount() const {
    SceneData* s = World::Get().FindScene(handle_);
    return s ? static_cast<int>(s->roots.size()) : 0;
}

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Assigning through the index replaces an earlier registration under the same number, so the
    // count does not grow.
    World::Get().registry[buildIndex] = {std::move(name), std::move(builder)};
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(World::Get().registry.size()); }

bool SceneManager::HasScene(int buildIndex) { return World::Get().registry.count(buildIndex) > 0; }

namespace {

int IndexOf(const std::string& name) {
    for (auto& [index, scene] : World::Get().registry)
        if (scene.name == name) return index;
    return -1;
}

bool Check(int buildIndex) {
    if (SceneManager::HasScene(buildIndex)) return true;
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " couldn't be loaded because it has not been added to the build settings");
    return false;
}

}  // namespace

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (!Check(buildIndex)) return;
    World::Get().pendingLoads.push_back({buildIndex, mode, nullptr, 0});
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    int index = IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    LoadScene(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (!Check(buildIndex)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    World::Get().pendingLoads.push_back({buildIndex, mode, op, 3});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    int index = IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    auto op = std::make_shared<AsyncOperation>();
    World& w = World::Get();
    // A handle that no longer resolves gives null rather than a finished operation, so callers
    // must test the result.
    if (!w.FindScene(scene.handle())) return nullptr;
    w.UnloadScene(scene.handle());
    if (w.activeHandle == scene.handle()) {
        Scene previous = scene;
        w.activeHandle = 0;
        // There is no break, so the last eligible scene in the list wins: with handles 2, 5 and 7,
        // where 2 is dontDestroyHandle, 7 becomes active. With no eligible scene the handle stays
        // 0.
        for (auto& s : w.scenes)
            if (s->handle != w.dontDestroyHandle) w.activeHandle = s->handle;
        w.activeSceneChanged.Invoke(previous, Scene(w.activeHandle));
    }
    op->progress_ = 1.0f;
    op->done_ = true;
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene(World::Get().activeHandle); }

bool SceneManager::SetActiveScene(Scene scene) {
    World& w = World::Get();
    if (!w.FindScene(scene.handle())) return false;
    Scene previous(w.activeHandle);
    // Selecting the scene that is already active succeeds without raising the event.
    if (previous == scene) return true;
    // Written before the event, so a listener that calls GetActiveScene sees the new scene.
    w.activeHandle = scene.handle();
    w.activeSceneChanged.Invoke(previous, scene);
    return true;
}

int SceneManager::sceneCount() {
    World& w = World::Get();
    int n = 0;
    for (auto& s : w.scenes)
        if (s->handle != w.dontDestroyHandle) ++n;
    return n;
}

Scene SceneManager::GetSceneAt(int index) {
    World& w = World::Get();
    int n = 0;
    for (auto& s : w.scenes) {
        // Skips the same scene as sceneCount, so valid indices run from 0 to sceneCount() - 1. In
        // a list of A, the kept scene and B, index 1 gives B.
        if (s->handle == w.dontDestroyHandle) continue;
        if (n++ == index) return Scene(s->handle);
    }
    return Scene();
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    // Unlike GetSceneAt, this search also covers the dontDestroyHandle scene; the first match
    // wins.
    for (auto& s : World::Get().scenes)
        if (s->name == name) return Scene(s->handle);
    return Scene();
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return World::Get().sceneLoaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return World::Get().sceneUnloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return World::Get().activeSceneChanged; }

}  // namespace Engine
