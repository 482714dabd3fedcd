/*
 * Recycles game objects per template. Spawn prefers a parked object and instantiates only when
 * none is left alive; Return looks up which template an object came from and parks it there. Both
 * work on one static state, created on first use and emptied on engine reset.
 */
#include "ui/helpers/ObjectPool.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace Tavrick::Components {

namespace {
struct PoolState {
    std::map<const Engine::Prefab*, std::vector<Engine::Ref<Engine::GameObject>>> free;
    struct Origin {
        Engine::Ref<Engine::GameObject> object;
        const Engine::Prefab* prefab = nullptr;
    };
    // By instance id: the memory of a destroyed object may hold a new one, ids are never reused.
    std::unordered_map<int, Origin> origin;
    // Entries of objects destroyed elsewhere are swept when the table has doubled.
    size_t sweepAt = 256;
};
// The second static runs its initialiser once, so the reset hook is registered a single time
// however often this is called.
PoolState& State() {
    static PoolState state;
    static bool hooked = [] {
        // Pooled objects die with the engine's objects.
        Engine::OnReset([] { state = PoolState{}; });
        return true;
    }();
    (void)hooked;
    return state;
}
}  // namespace

Engine::GameObject* ObjectPool::Spawn(const Engine::Prefab& prefab, Engine::Transform* parent, Engine::Vector3 localPosition,
                                      Engine::Quaternion localRotation) {
    PoolState& s = State();
    Engine::GameObject* go = nullptr;
    auto& free = s.free[&prefab];
    // Parked objects may have been destroyed meanwhile; their references yield null and are
    // dropped until a live one turns up or the list is empty.
    while (!go && !free.empty()) {
        go = free.back().Get();
        free.pop_back();
    }
    if (go) {
        go->transform()->SetParent(parent, false);
    } else {
        go = Engine::Instantiate(prefab, parent);
        if (!go) return nullptr;
        if (s.origin.size() >= s.sweepAt) {
            std::erase_if(s.origin, [](const auto& entry) { return !entry.second.object; });
            // If 150 entries survive, the next sweep comes at 300; if 100 survive, the floor of
            // 256 applies.
            s.sweepAt = std::max<size_t>(256, 2 * s.origin.size());
        }
        // Recorded only for new objects; a reused one still has its entry, which Return depends
        // on.
        s.origin[go->GetInstanceID()] = {go, &prefab};
    }
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalRotation(localRotation);
    // Activated last, once parent, position and rotation are set.
    go->SetActive(true);
    return go;
}

void ObjectPool::Return(Engine::GameObject* go) {
    if (!Engine::IsAlive(go)) return;
    PoolState& s = State();
    auto it = s.origin.find(go->GetInstanceID());
    if (it == s.origin.end()) {
        Engine::Destroy(go);
        return;
    }
    go->SetActive(false);
    s.free[it->second.prefab].emplace_back(go);
}

int ObjectPool::PooledCount() {
    int n = 0;
    // Counts only references that are still alive, as destroyed objects stay listed until Spawn
    // pops them.
    for (auto& [prefab, list] : State().free)
        n += static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& r) { return static_cast<bool>(r); }));
    return n;
}

}  // namespace Tavrick::Components
