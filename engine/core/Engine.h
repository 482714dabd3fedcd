#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine {

class Prefab;

/// The engine's frame, in this order (each phase runs to the end before the next):
///   1. advance the clocks (Time) by the frame's delta
///   2. pending scene loads and activations
///   3. FramePhase::Input hooks (input drivers, web completions)
///   4. pending Starts (also of behaviours that other Starts create)
///   5. fixed steps: accumulated scaled time in `Time::fixedDeltaTime` slices; each runs
///      FixedUpdate, then FramePhase::FixedStep hooks (physics and its contact callbacks), then
///      routines waiting for the fixed step
///   6. Update
///   7. routines waiting on frames, time or conditions
///   8. FramePhase::Animation hooks (animators, tweens)
///   9. LateUpdate
///  10. FramePhase::Draw hooks (a window, when there is one)
///  11. end-of-frame routines
///  12. deferred destroys
/// A callback that throws is logged with its object and component; the frame goes on.
enum class FramePhase { Input, FixedStep, Animation, Draw, EndOfFrame };

/// Runs one frame with `deltaTime` seconds of real time.
void Step(float deltaTime);
/// Runs `frames` frames of `deltaTime` each.
void StepFrames(int frames, float deltaTime);
/// Destroys every object, scene, routine and frame hook (facility hooks stay), runs the reset
/// handlers and resets time; scene and prefab registrations stay. Tests call it between cases.
void Reset();

/// Where a hook runs among the hooks of its phase (lower first; equal orders in the order added).
namespace HookOrder {
inline constexpr int ScriptedInput = -100;  // test and player drivers that feed the input facility
inline constexpr int Input = -50;           // the input facility reads the device
inline constexpr int Default = 0;
inline constexpr int PointerEvents = 50;    // the event system, after every input-phase facility
}  // namespace HookOrder

/// Adds a per-frame hook for a phase; it lasts until removed or `Reset`.
int AddFrameHook(FramePhase phase, std::function<void()> hook, int order = HookOrder::Default);
/// Adds a hook that an engine facility (input, physics, tweens, web, ...) installs once per
/// process: it survives `Reset`, so the facility clears its state in an `OnReset` handler and
/// never has to reinstall the hook.
int AddFacilityHook(FramePhase phase, std::function<void()> hook, int order = HookOrder::Default);
void RemoveFrameHook(int id);
/// Runs `fn` when the engine resets, before its objects go; facilities clear their state here.
void OnReset(std::function<void()> fn);

/// Destroys at the end of the frame (or after `delay` scaled seconds): OnDisable, OnDestroy,
/// then the object and its children go. Handles read null from then on.
void Destroy(Object* object, float delay = 0.0f);
/// Destroys now. For tests and tools; game code uses Destroy.
void DestroyImmediate(Object* object);
/// Keeps a root object (or the root of a child's hierarchy) across single scene loads.
void DontDestroyOnLoad(Object* object);

/// Builds a prefab under `parent` (null: a root of the active scene); its objects wake when
/// the build ends. The root is named after the prefab followed by "(Clone)".
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
template <class T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    GameObject* go = Instantiate(prefab, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

/// While one lives, new objects and components wait to wake until it ends; then they wake in
/// hierarchy order. Scene and prefab builders run inside one.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

/// Every live object of every loaded scene, roots and children in hierarchy order.
void ForEachGameObject(const std::function<void(GameObject&)>& fn, bool includeInactive = true);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEachGameObject(
        [&](GameObject& go) {
            if (!found) found = go.GetComponent<T>();
        },
        includeInactive);
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEachGameObject(
        [&](GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

/// Tells every live behaviour that the application paused or resumed / gained or lost focus.
void SendApplicationPause(bool paused);
void SendApplicationFocus(bool focused);
/// Tells every live behaviour the application quits, then saves the preferences.
void SendApplicationQuit();

/// Counts of live objects by class, for the shutdown report.
std::vector<std::pair<std::string, int>> LiveObjectCounts();
/// The scene tree as indented text, for diagnostics.
std::string DumpHierarchy();

}  // namespace Engine
