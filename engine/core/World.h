#pragma once

// Internal state of the engine: scenes, the frame lists and the wake / destroy machinery.
// Only engine/core includes this header.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = true;
    std::vector<std::unique_ptr<GameObject>> roots;
};

struct RegisteredScene {
    std::string name;
    SceneBuilder builder;
};

struct PendingLoad {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;  // null for a synchronous load
    int framesLeft = 0;
};

class World {
public:
    static World& Get();

    // --- scenes -------------------------------------------------------------------------------
    SceneData* FindScene(int handle);
    SceneData& DontDestroyScene();
    SceneData& CreationScene();  // where new roots go
    SceneData& NewScene(const std::string& name, int buildIndex);
    std::vector<std::unique_ptr<GameObject>>* SiblingsOf(GameObject* go);
    void ProcessSceneLoads();
    void PerformLoad(const PendingLoad& load);
    void UnloadScene(int handle);
    void KeepAcrossLoads(GameObject* root);
    /// Marks an object and everything below it as belonging to scene `handle`.
    static void SetSceneOfSubtree(GameObject* go, int handle);

    // --- lifecycle ----------------------------------------------------------------------------
    void WakeBehaviour(Behaviour* b);
    void ExitLive(Behaviour* b);
    void WakeSubtree(GameObject* go);
    void SetHierarchyFlags(GameObject* go, bool parentActive, std::vector<GameObject*>& changed);
    void ApplyActiveChange(GameObject* go);
    void QueueWake(GameObject* go);
    void FlushWakes();
    void RunStarts();
    void RemoveFromUpdate(Behaviour* b);
    void AddToUpdate(Behaviour* b);
    void CompactUpdate();
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void ProcessDestroys();
    void RunHooks(FramePhase phase);
    int AddHook(FramePhase phase, std::function<void()> fn, int order, bool keptOnReset);


    // --- state --------------------------------------------------------------------------------
    std::map<int, RegisteredScene> registry;
    std::vector<std::unique_ptr<SceneData>> scenes;  // loaded scenes, in load order
    int dontDestroyHandle = 0;
    int activeHandle = 0;
    int buildingHandle = 0;  // scene whose builder runs now
    int nextSceneHandle = 1;
    std::vector<PendingLoad> pendingLoads;

    std::vector<Behaviour*> updateList;
    bool updateDirty = false;
    std::vector<Ref<Behaviour>> startList;
    int buildDepth = 0;
    std::vector<Ref<GameObject>> pendingWake;
    // Working lists of activation changes, one pair per nesting level (a callback may change
    // activation again), kept so a steady frame that switches objects allocates nothing.
    struct ActiveChangeScratch {
        std::vector<GameObject*> changed;
        std::vector<Ref<GameObject>> refs;
    };
    std::vector<std::unique_ptr<ActiveChangeScratch>> activeChangeScratch;
    size_t activeChangeDepth = 0;

    struct PendingDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<PendingDestroy> destroyQueue;

    struct Hook {
        int id;
        FramePhase phase;
        int order;
        bool keptOnReset;
        // Shared so a running hook survives the list growing or shrinking under it.
        std::shared_ptr<std::function<void()>> fn;
    };
    std::vector<Hook> hooks;
    int nextHookId = 1;
    std::vector<std::function<void()>> resetHandlers;

    double fixedAccumulator = 0.0;

    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;
};

}  // namespace Engine
