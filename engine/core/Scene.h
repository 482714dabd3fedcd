#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class GameObject;

/// A handle to a loaded (or formerly loaded) scene. Cheap to copy; reads invalid once unloaded.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    int buildIndex() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;
    bool operator==(const Scene& o) const = default;

private:
    int handle_ = 0;
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

/// The progress of an asynchronous scene load. Progress rises to 0.9 while loading and holds
/// there while `allowSceneActivation` is false; activation brings it to 1 and `isDone`.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    friend class World;
    float progress_ = 0.0f;
    bool done_ = false;
};

/// Builds the objects of a scene. Runs inside a build: objects it creates wake together when
/// it returns, so every Awake / OnEnable of the scene runs before any Start.
using SceneBuilder = std::function<void(Scene scene)>;

class SceneManager {
public:
    /// Registers a scene under a name and a build index (its place in the build's scene list).
    static void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    static int sceneCountInBuildSettings();
    static bool HasScene(int buildIndex);

    /// Loads at the start of the next frame: a single load first destroys every object not
    /// kept by DontDestroyOnLoad.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads over a few frames; the returned operation lives until it is done.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(const std::string& name);

    /// Raised after a scene's objects woke, before their Starts.
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    /// (previous active scene, new active scene)
    static Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace Engine
