/*
 * Keeps the engine's scenes and the objects in them, and moves behaviours through Awake, OnEnable,
 * Start, updating, OnDisable and OnDestroy. Loading a scene unloads old ones if asked, runs a
 * builder and raises events. Activation changes either wake behaviours at once or, during a build,
 * queue them for FlushWakes; woken behaviours wait in startList until RunStarts puts them in
 * updateList. User callbacks can destroy, disable or create objects at nearly any point, so loops
 * swap queues out first, hold Ref handles and check liveness again after a call.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace Engine {

World& World::Get() {
    static World world;
    return world;
}

// The cast yields null for a null target as well as for an object that isn't a component, so both
// get the short text. A component without a game object is reported under its own name.
void ReportCallbackException(const Object* target, const char* what, const char* message) {
    std::string text;
    if (const auto* c = dynamic_cast<const Component*>(target)) {
        text = "Exception in " + c->TypeName() + "." + what + " on '" +
               (c->gameObject() ? c->gameObject()->name : c->name) + "': " + message;
    } else {
        text = std::string("Exception in ") + what + ": " + message;
    }
    Debug::LogException(text, target);
}

// --- scenes ---------------------------------------------------------------------------------

SceneData* World::FindScene(int handle) {
    // Handles are handed out from 1 upwards, so a field still at its default of 0 matches no scene
    // and callers get null.
    for (auto& s : scenes)
        if (s->handle == handle) return s.get();
    return nullptr;
}

// Creates the scene on first use; its build index of -1 marks it as not coming from the registry.
SceneData& World::DontDestroyScene() {
    if (SceneData* s = FindScene(dontDestroyHandle)) return *s;
    SceneData& s = NewScene("DontDestroyOnLoad", -1);
    dontDestroyHandle = s.handle;
    return s;
}

// The scene being built wins over the active one, so an additive build puts its roots in its own
// scene while another scene stays active.
SceneData& World::CreationScene() {
    if (SceneData* s = FindScene(buildingHandle)) return *s;
    if (SceneData* s = FindScene(activeHandle)) return *s;
    // No scene loaded yet: objects go to an untitled scene that becomes the active one.
    SceneData& s = NewScene("Untitled", -1);
    activeHandle = s.handle;
    return s;
}

SceneData& World::NewScene(const std::string& name, int buildIndex) {
    auto s = std::make_unique<SceneData>();
    s->handle = nextSceneHandle++;
    s->name = name;
    s->buildIndex = buildIndex;
    // The list holds pointers, so the returned reference stays valid when later scenes make the
    // vector grow.
    scenes.push_back(std::move(s));
    return *scenes.back();
}

// Returns the list that owns the object: its parent's children, or its scene's roots when it has
// no parent. Null means the object's scene handle matches no scene in the list.
std::vector<std::unique_ptr<GameObject>>* World::SiblingsOf(GameObject* go) {
    if (go->parentObject()) return &go->parentObject()->children_;
    SceneData* s = FindScene(go->sceneHandle_);
    return s ? &s->roots : nullptr;
}

void World::UnloadScene(int handle) {
    SceneData* s = FindScene(handle);
    if (!s) return;
    // Roots go in reverse so later objects, which may depend on earlier ones, die first.
    while (!s->roots.empty()) DestroyObjectNow(s->roots.back().get());
    // The event fires after the roots are gone but before the entry is erased, so FindScene still
    // finds the scene inside a handler.
    Scene gone(handle);
    sceneUnloaded.Invoke(gone);
    scenes.erase(std::remove_if(scenes.begin(), scenes.end(), [&](auto& p) { return p->handle == handle; }),
                 scenes.end());
}

// Moves ownership from the current sibling list to the persistent scene's roots. Already being
// there is a no-op, which makes repeated calls harmless.
void World::KeepAcrossLoads(GameObject* go) {
    SceneData& keep = DontDestroyScene();
    if (go->sceneHandle_ == keep.handle) return;
    auto* siblings = SiblingsOf(go);
    if (!siblings) return;
    for (auto it = siblings->begin(); it != siblings->end(); ++it) {
        if (it->get() == go) {
            // Ownership is taken out before the erase; erasing the slot while it still owned the
            // object would delete it.
            std::unique_ptr<GameObject> owned = std::move(*it);
            siblings->erase(it);
            keep.roots.push_back(std::move(owned));
            break;
        }
    }
    SetSceneOfSubtree(go, keep.handle);
}

// Every object stores its own scene handle, so moving a root means rewriting the whole subtree.
void World::SetSceneOfSubtree(GameObject* go, int handle) {
    go->sceneHandle_ = handle;
    for (auto& child : go->children_) SetSceneOfSubtree(child.get(), handle);
}

// An unregistered index is rejected before anything is unloaded, so a failed request leaves the
// current scenes in place.
void World::PerformLoad(const PendingLoad& load) {
    auto it = registry.find(load.buildIndex);
    if (it == registry.end()) {
        Debug::LogError("Scene with build index " + std::to_string(load.buildIndex) + " is not registered");
        return;
    }
    Scene previous(activeHandle);
    if (load.mode == LoadSceneMode::Single) {
        // Handles are copied first because UnloadScene erases from scenes, which would break a
        // loop running over it.
        std::vector<int> handles;
        for (auto& s : scenes)
            if (s->handle != dontDestroyHandle) handles.push_back(s->handle);
        for (int h : handles) UnloadScene(h);
    }
    SceneData& scene = NewScene(it->second.name, load.buildIndex);
    Scene created(scene.handle);
    // An additive load also becomes active when no real scene holds that role, for example when
    // the active handle is stale or names the persistent scene.
    if (load.mode == LoadSceneMode::Single || !FindScene(activeHandle) || activeHandle == dontDestroyHandle) {
        activeHandle = scene.handle;
        activeSceneChanged.Invoke(previous, created);
    }
    {
        // The earlier value is restored afterwards, so a load performed inside another scene's
        // builder doesn't redirect the outer builder's later objects.
        int savedBuilding = buildingHandle;
        buildingHandle = scene.handle;
        BuildScope build;
        try {
            it->second.builder(created);
        } catch (const std::exception& e) {
            // A builder that throws leaves its partly built scene in the list, and sceneLoaded
            // still fires for it.
            Debug::LogException(std::string("Exception while building scene ") + scene.name + ": " + e.what());
        }
        buildingHandle = savedBuilding;
    }
    sceneLoaded.Invoke(created, load.mode);
}

void World::ProcessSceneLoads() {
    if (pendingLoads.empty()) return;
    std::vector<PendingLoad> loads;
    // Swapping the queue out means loads requested by a builder or handler wait for the next call
    // instead of changing the list being walked.
    loads.swap(pendingLoads);
    for (PendingLoad& load : loads) {
        if (load.op) {
            // Each waiting pass adds 0.3, capped at 0.9. Starting from progress 0 with framesLeft
            // 2, the passes show 0.3, then 0.6, and the third sets 0.9 and may load.
            if (load.framesLeft > 0) {
                --load.framesLeft;
                load.op->progress_ = std::min(0.9f, load.op->progress_ + 0.3f);
                pendingLoads.push_back(load);
                continue;
            }
            load.op->progress_ = 0.9f;
            // Until activation is allowed the load is queued again on each pass, with progress
            // held at 0.9.
            if (!load.op->allowSceneActivation) {
                pendingLoads.push_back(load);
                continue;
            }
            PerformLoad(load);
            load.op->progress_ = 1.0f;
            // Progress and the done flag are set before the event, so a completed handler sees a
            // finished operation.
            load.op->done_ = true;
            load.op->completed.Invoke(*load.op);
        } else {
            PerformLoad(load);
        }
    }
}

// --- lifecycle ------------------------------------------------------------------------------

void World::WakeBehaviour(Behaviour* b) {
    if (!IsAlive(b) || b->dead_) return;
    GameObject* go = b->gameObject();
    if (!go->activeInHierarchy()) return;
    if (!b->awoken_) {
        // Set before the call, so a wake triggered from inside Awake can't run Awake a second
        // time.
        b->awoken_ = true;
        GuardedCall(b, "Awake", [b] { b->Awake(); });
        // Awake may have destroyed the behaviour or switched its object off; OnEnable must then
        // not run.
        if (!IsAlive(b) || !go->activeInHierarchy()) return;
    }
    if (b->enabled_ && !b->live_) {
        b->live_ = true;
        GuardedCall(b, "OnEnable", [b] { b->OnEnable(); });
        if (!IsAlive(b) || !b->live_) return;
        // A behaviour that has already started goes straight back to updating when enabled again.
        // Otherwise it queues for Start, and pendingStart_ keeps it from being queued twice.
        if (b->started_) {
            AddToUpdate(b);
        } else if (!b->pendingStart_) {
            b->pendingStart_ = true;
            startList.emplace_back(b);
        }
    }
}

void World::ExitLive(Behaviour* b) {
    if (!b->live_) return;
    // Cleared before OnDisable runs, so a nested call returns at once and OnDisable runs once per
    // live period.
    b->live_ = false;
    RemoveFromUpdate(b);
    RoutineScheduler::Get().StopAllFor(b);
    GuardedCall(b, "OnDisable", [b] { b->OnDisable(); });
}

void World::SetHierarchyFlags(GameObject* go, bool parentActive, std::vector<GameObject*>& changed) {
    bool now = parentActive && go->activeSelf_;
    // A child's flag depends on its parent's, so an unchanged flag means nothing below changes
    // either. Switching a parent on therefore stops at a child whose own activeSelf_ is false.
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    changed.push_back(go);
    for (auto& child : go->children_) SetHierarchyFlags(child.get(), now, changed);
}

// Recomputes the flags of the whole subtree first and only then runs callbacks, so each callback
// sees the final hierarchy state. Objects are handled parent before child.
void World::ApplyActiveChange(GameObject* go) {
    bool parentActive = go->parent_ ? go->parent_->activeInHierarchy_ : true;
    // Each nesting level has its own slot: the outer change uses slot 0, and a change made from
    // one of its callbacks uses slot 1. Slots are held by pointer, so adding one doesn't move the
    // lists in use.
    if (activeChangeDepth == activeChangeScratch.size())
        activeChangeScratch.push_back(std::make_unique<ActiveChangeScratch>());
    ActiveChangeScratch& scratch = *activeChangeScratch[activeChangeDepth];
    struct Level {
        size_t& depth;
        ActiveChangeScratch& scratch;
        explicit Level(size_t& d, ActiveChangeScratch& s) : depth(d), scratch(s) { ++depth; }
        ~Level() {
            scratch.refs.clear();
            --depth;
        }
    } level(activeChangeDepth, scratch);
    std::vector<GameObject*>& changed = scratch.changed;
    changed.clear();
    SetHierarchyFlags(go, parentActive, changed);
    if (changed.empty()) return;
    bool nowActive = go->activeInHierarchy_;
    std::vector<Ref<GameObject>>& refs = scratch.refs;
    // Callbacks may destroy objects later in the list, so the raw pointers are turned into handles
    // that can be tested for null.
    refs.assign(changed.begin(), changed.end());
    for (auto& ref : refs) {
        GameObject* g = ref.Get();
        if (!g) continue;
        if (nowActive) {
            // During a build only waking is postponed; deactivation below still takes effect at
            // once.
            if (buildDepth > 0) {
                QueueWake(g);
                continue;
            }
            if (!g->activeInHierarchy_) continue;  // deactivated again by an earlier callback
            for (size_t i = 0; i < g->components_.size(); ++i)
                if (auto* b = dynamic_cast<Behaviour*>(g->components_[i].get())) WakeBehaviour(b);
        } else {
            if (g->activeInHierarchy_) continue;
            for (size_t i = 0; i < g->components_.size(); ++i)
                if (auto* b = dynamic_cast<Behaviour*>(g->components_[i].get())) ExitLive(b);
        }
    }
}

void World::QueueWake(GameObject* go) {
    // Only a repeat of the last entry is dropped. Other duplicates cost a second visit but no
    // second Awake or OnEnable, since WakeBehaviour checks its flags.
    if (!pendingWake.empty() && pendingWake.back().Get() == go) return;
    pendingWake.emplace_back(go);
}

void World::WakeSubtree(GameObject* go) {
    if (!go->activeInHierarchy_) return;
    Ref<GameObject> self(go);
    for (size_t i = 0; i < go->components_.size() && self; ++i)
        if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get())) WakeBehaviour(b);
    if (!self) return;
    for (size_t i = 0; i < go->children_.size(); ++i) WakeSubtree(go->children_[i].get());
}

void World::FlushWakes() {
    while (!pendingWake.empty()) {
        std::vector<Ref<GameObject>> batch;
        // Waking can queue more objects, so each batch is detached and the loop repeats until no
        // new ones appear.
        batch.swap(pendingWake);
        for (auto& ref : batch)
            if (GameObject* g = ref.Get()) WakeSubtree(g);
    }
}

void World::AddToUpdate(Behaviour* b) {
    // An index of 0 or more is the behaviour's slot in updateList; a negative one means it isn't
    // listed, which rules out duplicates.
    if (b->updateIndex_ >= 0) return;
    b->updateIndex_ = static_cast<int>(updateList.size());
    updateList.push_back(b);
}

void World::RemoveFromUpdate(Behaviour* b) {
    if (b->updateIndex_ < 0) return;
    // The slot is blanked rather than erased, so other behaviours' stored indices stay right until
    // CompactUpdate closes the gaps.
    updateList[b->updateIndex_] = nullptr;
    b->updateIndex_ = -1;
    updateDirty = true;
}

void World::CompactUpdate() {
    if (!updateDirty) return;
    size_t out = 0;
    // Survivors keep their order and get new indices: A, null, C becomes A, C, with C moving from
    // 2 to 1. Writing in place works because out never passes i.
    for (size_t i = 0; i < updateList.size(); ++i) {
        if (Behaviour* b = updateList[i]) {
            b->updateIndex_ = static_cast<int>(out);
            updateList[out++] = b;
        }
    }
    updateList.resize(out);
    updateDirty = false;
}

void World::RunStarts() {
    // Starts may create behaviours whose Start also runs in this pass.
    while (!startList.empty()) {
        std::vector<Ref<Behaviour>> batch;
        batch.swap(startList);
        for (auto& ref : batch) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            if (!b->live_) {
                // Disabled before its first frame: Start waits until it is enabled again.
                b->pendingStart_ = false;
                continue;
            }
            b->pendingStart_ = false;
            if (b->started_) continue;
            b->started_ = true;
            GuardedCall(b, "Start", [b] { b->Start(); });
            // Start may have disabled or destroyed the behaviour. If disabled, it joins the update
            // list through WakeBehaviour when enabled again, without a second Start.
            if (IsAlive(b) && b->live_) AddToUpdate(b);
        }
    }
}

void World::DestroyComponentNow(Component* c) {
    if (!IsAlive(c) || c->dead_) return;
    GameObject* go = c->gameObject();
    if (go && c == go->transform()) {
        Debug::LogError("Can't remove Transform from a game object; destroy the object instead", c);
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        ExitLive(b);
        // A behaviour that never got Awake gets no OnDestroy either.
        if (b->awoken_) GuardedCall(b, "OnDestroy", [b] { b->OnDestroy(); });
        // ExitLive stopped the routines already, but OnDisable or OnDestroy may have started new
        // ones.
        RoutineScheduler::Get().StopAllFor(b);
    }
    c->dead_ = true;
    c->Control()->object = nullptr;
    if (!go) return;
    go->ComponentsChanged();
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            comps.erase(it);
            break;
        }
    }
}

void World::DestroyObjectNow(GameObject* go) {
    if (!IsAlive(go)) return;
    Ref<GameObject> self(go);
    // Disable the whole subtree first, then OnDestroy children first.
    if (go->activeInHierarchy_) {
        go->activeSelf_ = false;
        ApplyActiveChange(go);
        if (!self) return;
    }
    std::vector<GameObject*> order;
    // Collects children before their parent: a root A with children B and C gives B, C, A.
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        for (auto& child : g->children_) collect(child.get());
        order.push_back(g);
    };
    collect(go);
    std::vector<Ref<GameObject>> refs(order.begin(), order.end());
    for (auto& ref : refs) {
        GameObject* g = ref.Get();
        if (!g) continue;
        for (size_t i = g->components_.size(); i-- > 0;) {
            // OnDestroy may have shortened the component list, so the index is checked again
            // before use.
            if (i >= g->components_.size()) continue;
            if (auto* b = dynamic_cast<Behaviour*>(g->components_[i].get()); b && !b->dead_) {
                // Marked before the callback, so destroying or waking this behaviour from within
                // its own OnDestroy does nothing.
                b->dead_ = true;
                g->ComponentsChanged();
                if (b->awoken_) GuardedCall(b, "OnDestroy", [b] { b->OnDestroy(); });
                RoutineScheduler::Get().StopAllFor(b);
                RemoveFromUpdate(b);
            }
        }
    }
    if (!self) return;
    // Handles read null from here on.
    std::function<void(GameObject*)> kill = [&](GameObject* g) {
        g->ComponentsChanged();
        for (auto& c : g->components_) {
            c->dead_ = true;
            c->Control()->object = nullptr;
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) RemoveFromUpdate(b);
        }
        g->Control()->object = nullptr;
        for (auto& child : g->children_) kill(child.get());
    };
    kill(go);
    auto* siblings = SiblingsOf(go);
    if (!siblings) return;
    for (auto it = siblings->begin(); it != siblings->end(); ++it) {
        if (it->get() == go) {
            std::unique_ptr<GameObject> doomed = std::move(*it);
            // The slot is erased before the object is deleted, so destructors run with the sibling
            // list already in its final shape.
            siblings->erase(it);
            doomed.reset();
            break;
        }
    }
}

void World::ProcessDestroys() {
    if (destroyQueue.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroyQueue) {
        if (d.at <= Time::time) due.push_back(std::move(d));
        else later.push_back(std::move(d));
    }
    // The queue is replaced before anything is destroyed, so requests added by OnDestroy wait for
    // the next call. An entry due at 5.0 stays queued while the time is 4.98.
    destroyQueue.swap(later);
    for (auto& d : due) {
        Object* o = d.target.Get();
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o)) DestroyObjectNow(go);
        else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
        else o->Control()->object = nullptr;
    }
}

int World::AddHook(FramePhase phase, std::function<void()> fn, int order, bool keptOnReset) {
    int id = nextHookId++;
    // Inserts after hooks of equal order. As ids only rise, the list stays sorted by order and
    // then id, which RunHooks depends on.
    auto at = std::upper_bound(hooks.begin(), hooks.end(), order, [](int o, const Hook& h) { return o < h.order; });
    hooks.insert(at, {id, phase, order, keptOnReset, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

void World::RunHooks(FramePhase phase) {
    // Hooks stay sorted by (order, id). Walking by that key rather than by index lets a hook add
    // or remove hooks (itself included) without a hook running twice or being skipped; hooks
    // added during the walk wait for the next frame.
    const int firstNewId = nextHookId;
    auto before = [](const std::pair<int, int>& key, const Hook& h) {
        return key.first < h.order || (key.first == h.order && key.second < h.id);
    };
    std::pair<int, int> last{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (;;) {
        auto it = std::upper_bound(hooks.begin(), hooks.end(), last, before);
        if (it == hooks.end()) break;
        // Recorded before the phase test, so skipped hooks also move the walk on. After key (10,
        // 4) the search finds the next greater key, even if hook 4 has removed itself.
        last = {it->order, it->id};
        if (it->phase != phase || it->id >= firstNewId || !it->fn) continue;
        std::shared_ptr<std::function<void()>> fn = it->fn;
        try {
            (*fn)();
        } catch (const std::exception& e) {
            ReportCallbackException(nullptr, "frame hook", e.what());
        }
    }
}

}  // namespace Engine
