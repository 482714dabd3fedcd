/*
 * Runs the engine frame by frame over one shared World, which holds the scenes, update lists,
 * hooks and queues. Step advances the clocks and then runs the phases in a fixed order, with
 * behaviour callbacks guarded so that an exception derived from any type is logged and the walk
 * goes on. Destroy and nested builds only queue work: destroys wait for the end of a step, wakes
 * for the outermost BuildScope or the next step. Reset takes the World back to an empty state but
 * keeps facility hooks and reset handlers.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/FileWriter.h"

namespace Engine {

namespace {

// Collects the active, enabled behaviours first and calls them afterwards through handles. One
// destroyed by an earlier handler reads null and is skipped; one merely disabled meanwhile is
// still called.
template <class Fn>
void ForEachLive(Fn&& fn) {
    // Snapshot: a handler may destroy or create objects.
    std::vector<Ref<Behaviour>> targets;
    ForEachGameObject(
        [&](GameObject& go) {
            for (auto& c : go.Components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) targets.emplace_back(b);
        },
        false);
    for (auto& ref : targets)
        if (Behaviour* b = ref.Get()) fn(b);
}

// The count is taken up front, so entries appended during the walk wait for the next call.
// Indexing stays valid if the list grows, and null entries are skipped.
void CallUpdates(void (Behaviour::*method)(), const char* what) {
    World& w = World::Get();
    size_t count = w.updateList.size();
    for (size_t i = 0; i < count; ++i)
        if (Behaviour* b = w.updateList[i]) GuardedCall(b, what, [b, method] { (b->*method)(); });
    w.CompactUpdate();
}

}  // namespace

void Step(float deltaTime) {
    World& w = World::Get();
    RoutineScheduler& routines = RoutineScheduler::Get();
    // A negative delta counts as zero, so the clocks do not run backwards.
    if (deltaTime < 0) deltaTime = 0;

    // 1. clocks
    ++Time::frameCount;
    Time::unscaledDeltaTime = deltaTime;
    // The cap applies before the scale: a delta of 0.5 with a maximum of 0.1 and a timeScale of 2
    // gives 0.2, while the unscaled clocks still advance by 0.5.
    float scaled = std::min(deltaTime, Time::maximumDeltaTime) * std::max(Time::timeScale, 0.0f);
    Time::deltaTime = scaled;
    Time::unscaledTime += deltaTime;
    Time::time += scaled;
    Time::realtimeSinceStartup += deltaTime;

    // 2. scene loads, and wakes deferred by builds that ended outside a frame
    w.ProcessSceneLoads();
    w.FlushWakes();

    // 3. input
    w.RunHooks(FramePhase::Input);

    // 4. starts
    w.RunStarts();

    // 5. fixed steps
    w.fixedAccumulator += scaled;
    // The floor keeps a zero or negative fixedDeltaTime from making the loop below endless.
    float fixedStep = std::max(Time::fixedDeltaTime, 0.0001f);
    // The tolerance lets a step run when rounding leaves the sum a hair short. Example: 0.05
    // accumulated with a step of 0.02 runs two steps and carries about 0.01 into the next frame.
    while (w.fixedAccumulator + 1e-7 >= fixedStep) {
        w.fixedAccumulator -= fixedStep;
        Time::inFixedTimeStep = true;
        // Callbacks in the fixed step read its length as deltaTime; the frame's own value is put
        // back after each step for the later phases.
        Time::deltaTime = fixedStep;
        Time::fixedTime += fixedStep;
        CallUpdates(&Behaviour::FixedUpdate, "FixedUpdate");
        w.RunHooks(FramePhase::FixedStep);
        routines.RunPhase(WaitKind::FixedStep);
        Time::inFixedTimeStep = false;
        Time::deltaTime = scaled;
    }
    // The tolerance above can leave a tiny negative remainder.
    if (w.fixedAccumulator < 0) w.fixedAccumulator = 0;

    // 6. Update
    CallUpdates(&Behaviour::Update, "Update");

    // 7. routines waiting on frames, time or conditions
    routines.RunPhase(WaitKind::NextFrame);

    // 8. animators and tweens
    w.RunHooks(FramePhase::Animation);

    // 9. LateUpdate
    CallUpdates(&Behaviour::LateUpdate, "LateUpdate");

    // 10. draw
    w.RunHooks(FramePhase::Draw);

    // 11. end of frame
    routines.RunPhase(WaitKind::EndOfFrame);
    w.RunHooks(FramePhase::EndOfFrame);

    // 12. deferred destroys
    w.ProcessDestroys();
}

void StepFrames(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) Step(deltaTime);
}

void Reset() {
    World& w = World::Get();
    // What was handed to the disk lands before the state that wrote it goes.
    FileWriter::Wait();
    // By index, each handler copied before it runs: a handler may add handlers (a facility first
    // used while another clears its state), which grows the list under it. Those wait for the
    // next reset.
    for (size_t i = 0, count = w.resetHandlers.size(); i < count; ++i) {
        std::function<void()> fn = w.resetHandlers[i];
        if (fn) fn();
    }
    RoutineScheduler::Get().StopAll();
    // Queued loads and destroys are dropped, since the unloads below take the objects anyway.
    w.pendingLoads.clear();
    w.destroyQueue.clear();
    // Unload everything, the kept objects included; then stop what OnDisable / OnDestroy started.
    while (!w.scenes.empty()) w.UnloadScene(w.scenes.back()->handle);
    RoutineScheduler::Get().StopAll();
    w.updateList.clear();
    w.updateDirty = false;
    w.startList.clear();
    w.pendingWake.clear();
    // Call Reset outside any BuildScope, because the depth is forced to zero here.
    w.buildDepth = 0;
    w.activeHandle = w.dontDestroyHandle = w.buildingHandle = 0;
    std::erase_if(w.hooks, [](const World::Hook& h) { return !h.keptOnReset; });
    w.fixedAccumulator = 0;
    w.sceneLoaded.UnsubscribeAll();
    w.sceneUnloaded.UnsubscribeAll();
    w.activeSceneChanged.UnsubscribeAll();
    Resources::UnloadAll();
    // Last, so reset handlers and code run by the unloads still read the old clocks.
    Time::Reset();
}

int AddFrameHook(FramePhase phase, std::function<void()> hook, int order) {
    return World::Get().AddHook(phase, std::move(hook), order, false);
}

int AddFacilityHook(FramePhase phase, std::function<void()> hook, int order) {
    return World::Get().AddHook(phase, std::move(hook), order, true);
}

void RemoveFrameHook(int id) {
    World& w = World::Get();
    // A walk in progress holds its own reference to the running hook and re-checks the size.
    std::erase_if(w.hooks, [id](const World::Hook& h) { return h.id == id; });
}

// Reset does not empty this list, so register a handler once, not on each reset.
void OnReset(std::function<void()> fn) { World::Get().resetHandlers.push_back(std::move(fn)); }

void Destroy(Object* object, float delay) {
    if (!IsAlive(object)) return;
    // The entry holds a handle and a due time in scaled seconds: at time 10 a delay of 2 is due at
    // 12, and a negative delay counts as 0.
    World::Get().destroyQueue.push_back({Ref<Object>(object), Time::time + std::max(0.0f, delay)});
}

void DestroyImmediate(Object* object) {
    if (!IsAlive(object)) return;
    World& w = World::Get();
    if (auto* go = dynamic_cast<GameObject*>(object)) w.DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object)) w.DestroyComponentNow(c);
    else object->Control()->object = nullptr;
}

void DontDestroyOnLoad(Object* object) {
    // A null argument leaves both casts null and returns below. A component stands for its
    // GameObject.
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go || !IsAlive(go)) return;
    if (go->parentObject()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.",
                          go);
        return;
    }
    World::Get().KeepAcrossLoads(go);
}

BuildScope::BuildScope() { ++World::Get().buildDepth; }

BuildScope::~BuildScope() {
    World& w = World::Get();
    // Only the outermost scope wakes objects: with two nested, the inner one takes the depth from
    // 2 to 1 and does nothing more.
    if (--w.buildDepth == 0) w.FlushWakes();
}

// The inner block ends the BuildScope before the last check, because the wakes it may trigger can
// destroy the root; the caller then gets null. A builder that throws a std::exception is logged,
// and the partly built root is still returned.
GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab.builder) {
        Debug::LogWarning("Instantiate: prefab '" + prefab.name + "' has no builder");
        return nullptr;
    }
    GameObject* root;
    {
        BuildScope build;
        root = prefab.createRoot ? prefab.createRoot(prefab.name + "(Clone)", parent)
                                 : GameObject::Create(prefab.name + "(Clone)", parent);
        try {
            prefab.builder(*root);
        } catch (const std::exception& e) {
            Debug::LogException("Exception while building prefab " + prefab.name + ": " + e.what());
        }
    }
    return IsAlive(root) ? root : nullptr;
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* root;
    {
        // This outer scope holds back the wakes until the position and rotation are set, so waking
        // code sees the final placement.
        BuildScope build;
        root = Instantiate(prefab, parent);
        if (root) {
            root->transform()->SetPosition(position);
            root->transform()->SetRotation(rotation);
        }
    }
    return IsAlive(root) ? root : nullptr;
}

// Visits parents before children and re-reads the sizes, so fn may append objects. It should not
// destroy any; ForEachLive collects first for that reason. Without includeInactive, an inactive
// object hides its whole branch.
void ForEachGameObject(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    World& w = World::Get();
    std::function<void(GameObject&)> walk = [&](GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy()) return;
        if (!IsAlive(&go)) return;
        fn(go);
        for (size_t i = 0; i < go.Children().size(); ++i) walk(*go.Children()[i]);
    };
    for (size_t s = 0; s < w.scenes.size(); ++s) {
        auto& roots = w.scenes[s]->roots;
        for (size_t i = 0; i < roots.size(); ++i) walk(*roots[i]);
    }
}

void SendApplicationPause(bool paused) {
    ForEachLive([paused](Behaviour* b) {
        GuardedCall(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    });
    // After the handlers, so preferences they set are saved too; resuming saves nothing.
    if (paused) PlayerPrefs::Flush();
}

void SendApplicationFocus(bool focused) {
    ForEachLive([focused](Behaviour* b) {
        GuardedCall(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
    });
}

void SendApplicationQuit() {
    ForEachLive([](Behaviour* b) { GuardedCall(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); }); });
    PlayerPrefs::Flush();
    // The process may end next: every file handed to the writer is on the disk first.
    FileWriter::Wait();
}

std::vector<std::pair<std::string, int>> LiveObjectCounts() {
    // The map returns the counts sorted by name, with inactive objects included.
    std::map<std::string, int> counts;
    ForEachGameObject(
        [&](GameObject& go) {
            ++counts["GameObject"];
            for (auto& c : go.Components()) ++counts[c->TypeName()];
        },
        true);
    return {counts.begin(), counts.end()};
}

std::string DumpHierarchy() {
    std::ostringstream out;
    World& w = World::Get();
    std::function<void(const GameObject&, int)> walk = [&](const GameObject& go, int depth) {
        out << std::string(depth * 2, ' ') << go.name << (go.activeSelf() ? "" : " (inactive)") << " [";
        // Starts at 1, leaving out the first component. A root whose others are Body and Light
        // prints as "  Player [Body, Light]".
        for (size_t i = 1; i < go.Components().size(); ++i)
            out << (i > 1 ? ", " : "") << go.Components()[i]->TypeName();
        out << "]\n";
        for (auto& c : go.Children()) walk(*c, depth + 1);
    };
    for (auto& s : w.scenes) {
        out << "Scene " << s->name << "\n";
        for (auto& r : s->roots) walk(*r, 1);
    }
    return out.str();
}

}  // namespace Engine
