/*
 * Keeps a process-wide registry of assets by address and label, and runs loads and instantiations
 * as operations that finish in a later update. A request puts its operation in both the pending
 * and the live list. The frame hook counts it down, looks up its key, stores results or an error,
 * and then runs callbacks and resumes awaiters. Releasing takes the operation out of the live
 * list, and out of the pending list too if it had not finished. The shared state has no lock, so
 * calls must not overlap across threads.
 */
#include "engine/assets/Addressables.h"

#include <algorithm>
#include <exception>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

const char* AsyncOperationStatusName(AsyncOperationStatus status) {
    switch (status) {
        case AsyncOperationStatus::None: return "None";
        case AsyncOperationStatus::Succeeded: return "Succeeded";
        case AsyncOperationStatus::Failed: return "Failed";
    }
    return "None";
}

namespace {

using Operation = detail::AssetOperation;
using OperationPtr = std::shared_ptr<Operation>;

// One registered asset. Each registration call fills exactly one of the three sources: an owned
// object, a reference to an object owned elsewhere, or a loader.
struct Entry {
    std::string address;
    std::vector<std::string> labels;
    std::unique_ptr<Object> owned;
    Ref<Object> external;
    std::function<Object*()> loader;

    Object* Get() const {
        if (owned) return owned.get();
        // The loader runs on each call, as its result is not stored in the entry.
        if (loader) return loader();
        return external.Get();
    }
    bool HasLabel(std::string_view label) const {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    }
};

struct State {
    std::vector<std::unique_ptr<Entry>> entries;  // registration order
    std::vector<OperationPtr> pending;            // request order
    // Keeps operations alive after callers drop their handles, which lets ReleaseInstance find the
    // operation behind an instance.
    std::vector<OperationPtr> live;               // made and not released
    // The transparent comparator lets SetFailing search with a string_view without building a
    // string.
    std::set<std::string, std::less<>> failing;
    int completionFrames = 1;
    // Not reset along with the operations, so an id is not handed out again after an engine reset.
    uint64_t nextId = 1;
    bool hooked = false;  // hook and reset handler installed (once per process)
};

State& S() {
    static State s;
    return s;
}

void Update();

void EnsureHook() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    OnReset([] {
        State& st = S();
        // Handles elsewhere can keep an operation alive, so its callbacks are removed before the
        // lists let go of it.
        for (const OperationPtr& op : st.pending) op->completed.UnsubscribeAll();
        st.pending.clear();
        st.live.clear();
        st.failing.clear();
        st.completionFrames = 1;
    });
    AddFacilityHook(FramePhase::Input, [] { Update(); });
}

std::string PrefabName(const std::string& address) {
    // "UI/Panel.prefab" becomes "Panel.prefab" here and "Panel" below. Without a slash, npos + 1
    // wraps to 0 and the whole address is kept. A name whose only dot comes first, such as
    // ".panel", is left whole.
    std::string n = address.substr(address.find_last_of('/') + 1);
    size_t dot = n.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? n : n.substr(0, dot);
}

void AddEntry(std::unique_ptr<Entry> e) {
    State& s = S();
    for (auto& existing : s.entries) {
        if (existing->address == e->address) {
            // Destroys the old entry and any asset it owned, so raw pointers to that asset go
            // stale.
            existing = std::move(e);  // a later registration replaces, keeping its place
            return;
        }
    }
    s.entries.push_back(std::move(e));
}

// The entries a key names: the address, else everything under the label.
std::vector<const Entry*> Resolve(std::string_view key) {
    // Addresses are searched in full before labels. If one entry has the label "coins" and a later
    // one has the address "coins", the key yields only the later one. The returned pointers borrow
    // from the registry and last only until their entry is replaced or removed.
    std::vector<const Entry*> out;
    for (const auto& e : S().entries)
        if (e->address == key) return {e.get()};
    for (const auto& e : S().entries)
        if (e->HasLabel(key)) out.push_back(e.get());
    return out;
}

OperationPtr NewOperation(Operation::Kind kind, std::string_view key) {
    EnsureHook();
    State& s = S();
    auto op = std::make_shared<Operation>();
    op->id = s.nextId++;
    op->kind = kind;
    op->key = std::string(key);
    // Copied at request time, so a later SetCompletionFrames doesn't move operations that are
    // already waiting.
    op->framesLeft = s.completionFrames;
    s.pending.push_back(op);
    s.live.push_back(op);
    return op;
}

void Fail(Operation& op, std::string error) {
    op.status = AsyncOperationStatus::Failed;
    op.error = std::move(error);
    Debug::LogError(op.error);
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

void Resolve(Operation& op) {
    State& s = S();
    // Compares the key as requested: making an address fail doesn't stop a load that reaches the
    // same asset through a label.
    if (s.failing.count(op.key)) {
        Fail(op, "Addressables: " + Quoted(op.key) + " failed to load");
        return;
    }
    std::vector<const Entry*> entries = Resolve(op.key);
    if (entries.empty()) {
        Fail(op, "Addressables: no asset has the key " + Quoted(op.key));
        return;
    }
    if (op.kind == Operation::Kind::LoadAll) {
        // Missing assets and those of another type are skipped without an error; the operation
        // fails only if nothing is left.
        for (const Entry* e : entries)
            if (Object* o = e->Get(); o && op.accepts(o)) op.results.emplace_back(o);
        if (op.results.empty()) {
            Fail(op, "Addressables: no " + op.typeName + " has the key " + Quoted(op.key));
            return;
        }
        op.status = AsyncOperationStatus::Succeeded;
        return;
    }
    // When a label names several entries, a single load or an instantiation uses the first
    // registered one and doesn't try the others if it is unsuitable.
    const Entry* entry = entries.front();
    Object* asset = entry->Get();
    if (!asset) {
        Fail(op, "Addressables: the asset at " + Quoted(entry->address) + " is missing");
        return;
    }
    if (op.kind == Operation::Kind::Load) {
        if (!op.accepts(asset)) {
            Fail(op, "Addressables: " + Quoted(entry->address) + " is a " + asset->TypeName() + ", not a " + op.typeName);
            return;
        }
        op.results.emplace_back(asset);
        op.status = AsyncOperationStatus::Succeeded;
        return;
    }
    const Prefab* prefab = dynamic_cast<const Prefab*>(asset);
    if (!prefab) {
        Fail(op, "Addressables: " + Quoted(entry->address) + " is a " + asset->TypeName() + ", not a prefab");
        return;
    }
    Transform* parent = op.parent.Get();
    // A null parent alone can mean that none was asked for or that it has since been destroyed;
    // hadParent tells these apart.
    if (op.hadParent && !parent) {
        Fail(op, "Addressables: the parent of " + Quoted(op.key) + " was destroyed before the instance was made");
        return;
    }
    GameObject* go = op.hasPose ? Instantiate(*prefab, op.position, op.rotation, parent) : Instantiate(*prefab, parent);
    if (!go) {
        Fail(op, "Addressables: " + Quoted(entry->address) + " could not be instantiated");
        return;
    }
    if (op.worldSpace && !op.hasPose) {
        // The template's own pose stands in the world rather than under the parent.
        Transform* t = go->transform();
        // Under an unrotated, unscaled parent at x = 10, a template at x = 1 would stand at world
        // x = 11; reusing its local values as the world pose puts it at 1.
        Vector3 p = t->localPosition();
        Quaternion r = t->localRotation();
        t->SetPositionAndRotation(p, r);
    }
    op.results.emplace_back(go);
    op.status = AsyncOperationStatus::Succeeded;
}

void Complete(const OperationPtr& op) {
    try {
        Resolve(*op);
    } catch (const std::exception& e) {
        // A loader can throw after earlier assets were collected, so partial results are dropped
        // before the operation is marked as failed.
        op->results.clear();
        Fail(*op, "Addressables: making " + Quoted(op->key) + " threw: " + e.what());
    }
    // Set before any callback runs, so a callback that releases this operation takes the finished
    // path in ReleaseOperation and doesn't set the completion a second time.
    op->done = true;
    if (op->status == AsyncOperationStatus::Succeeded && op->perItem) {
        for (const Ref<Object>& r : op->results) {
            Object* o = r.Get();
            if (!o) continue;
            // Caught per item, so one throwing callback doesn't keep the remaining assets from
            // theirs.
            try {
                op->perItem(o);
            } catch (const std::exception& e) {
                Debug::LogException("Addressables: a callback of " + Quoted(op->key) + " threw: " + e.what());
            }
        }
    }
    // Over the event, so a callback that drops another's token keeps that one from running.
    op->completed.Invoke();
    op->completed.UnsubscribeAll();
    // Comes last, so awaiters are signalled after the item callbacks and the completed event have
    // run.
    op->completion.SetResult();
}

void Update() {
    State& s = S();
    std::vector<OperationPtr> due;
    // Index walk: completions may start new operations, which wait for a later frame.
    size_t count = s.pending.size();
    // A count of 1 reaches zero at the first update after the request, a count of 3 at the third.
    // Due operations are gathered in request order.
    for (size_t i = 0; i < count; ++i)
        if (--s.pending[i]->framesLeft <= 0) due.push_back(s.pending[i]);
    // Done before completing anything, so callbacks can start or release operations without
    // disturbing a walk over the pending list.
    std::erase_if(s.pending, [](const OperationPtr& op) { return op->framesLeft <= 0; });
    // A completion earlier in this batch may have released a later one, which must then be
    // skipped.
    for (const OperationPtr& op : due)
        if (!op->released) Complete(op);
}

}  // namespace

void detail::ReportCompletionException(const AssetOperation& op) {
    try {
        // Rethrows the exception being handled in order to learn its type, so this must be called
        // from inside a catch block; elsewhere a bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        Debug::LogException("Addressables: a completion of " + Quoted(op.key) + " threw: " + e.what());
    } catch (...) {
        Debug::LogException("Addressables: a completion of " + Quoted(op.key) + " threw");
    }
}

// ---- registration ---------------------------------------------------------------------------

void Addressables::RegisterPrefab(std::string address, std::function<void(GameObject& root)> builder,
                                  std::vector<std::string> labels) {
    auto e = std::make_unique<Entry>();
    // The name is derived before the address is moved from on the next line.
    e->owned = std::make_unique<Prefab>(PrefabName(address), std::move(builder));
    e->address = std::move(address);
    e->labels = std::move(labels);
    AddEntry(std::move(e));
}

void Addressables::RegisterAsset(std::string address, std::unique_ptr<Object> asset, std::vector<std::string> labels) {
    if (!asset) {
        Debug::LogError("Addressables.RegisterAsset: no asset given for " + Quoted(address));
        return;
    }
    auto e = std::make_unique<Entry>();
    e->address = std::move(address);
    e->owned = std::move(asset);
    e->labels = std::move(labels);
    AddEntry(std::move(e));
}

void Addressables::RegisterExternal(std::string address, Object* asset, std::vector<std::string> labels) {
    if (!asset) {
        Debug::LogError("Addressables.RegisterExternal: no asset given for " + Quoted(address));
        return;
    }
    auto e = std::make_unique<Entry>();
    e->address = std::move(address);
    e->external = asset;
    e->labels = std::move(labels);
    AddEntry(std::move(e));
}

void Addressables::RegisterLoader(std::string address, std::function<Object*()> loader,
                                  std::vector<std::string> labels) {
    auto e = std::make_unique<Entry>();
    e->address = std::move(address);
    e->loader = std::move(loader);
    e->labels = std::move(labels);
    AddEntry(std::move(e));
}

bool Addressables::IsRegistered(std::string_view address) {
    for (const auto& e : S().entries)
        if (e->address == address) return true;
    return false;
}

void Addressables::Unregister(std::string_view address) {
    // Also frees an asset the entry owned. Keys are looked up at completion, so a request still
    // waiting for this address fails unless a label matches it.
    std::erase_if(S().entries, [&](const std::unique_ptr<Entry>& e) { return e->address == address; });
}

void Addressables::UnregisterAll() { S().entries.clear(); }

// ---- operations -----------------------------------------------------------------------------

std::shared_ptr<detail::AssetOperation> Addressables::StartLoad(std::string_view key,
                                                                std::function<bool(Object*)> accepts,
                                                                std::string typeName,
                                                                std::function<void(Object*)> perItem, bool all) {
    // The operation is already queued when the fields below are filled in; that works because it
    // is resolved only in a later update.
    OperationPtr op = NewOperation(all ? Operation::Kind::LoadAll : Operation::Kind::Load, key);
    op->accepts = std::move(accepts);
    op->typeName = std::move(typeName);
    op->perItem = std::move(perItem);
    return op;
}

AsyncOperationHandle<GameObject*> Addressables::InstantiateAsync(std::string_view key, Transform* parent,
                                                                 bool instantiateInWorldSpace) {
    OperationPtr op = NewOperation(Operation::Kind::Instantiate, key);
    op->parent = parent;
    op->hadParent = parent != nullptr;
    op->worldSpace = instantiateInWorldSpace;
    return AsyncOperationHandle<GameObject*>(op);
}

AsyncOperationHandle<GameObject*> Addressables::InstantiateAsync(std::string_view key, Vector3 position,
                                                                 Quaternion rotation, Transform* parent) {
    OperationPtr op = NewOperation(Operation::Kind::Instantiate, key);
    op->parent = parent;
    op->hadParent = parent != nullptr;
    op->hasPose = true;
    op->position = position;
    op->rotation = rotation;
    return AsyncOperationHandle<GameObject*>(op);
}

void Addressables::ReleaseOperation(const std::shared_ptr<detail::AssetOperation>& op) {
    if (!op || op->released) {
        Debug::LogError("Addressables.Release: the handle is not valid");
        return;
    }
    State& s = S();
    // Marks the operation for all copies of its handle, so a second release ends in the error
    // above.
    op->released = true;
    std::erase(s.live, op);
    if (!op->done) {
        // Released while waiting: it never completes; anyone awaiting it resumes with nothing.
        std::erase(s.pending, op);
        op->completed.UnsubscribeAll();
        op->done = true;
        op->status = AsyncOperationStatus::Failed;
        op->error = "Addressables: " + Quoted(op->key) + " was released before it completed";
        op->completion.SetResult();
        return;
    }
    // Only instances belong to their operation. Loaded assets stay with their owner, and an
    // instance that is already gone is passed over.
    if (op->kind == Operation::Kind::Instantiate)
        for (const Ref<Object>& r : op->results)
            if (Object* o = r.Get()) Destroy(o);
}

bool Addressables::ReleaseInstance(GameObject* instance) {
    if (!IsAlive(instance)) return false;
    for (const OperationPtr& op : S().live) {
        // An instantiation that is still waiting or has failed has no results to compare.
        if (op->kind != Operation::Kind::Instantiate || op->results.empty()) continue;
        if (op->results.front().Get() == instance) {
            OperationPtr keep = op;  // ReleaseOperation removes it from the list being walked
            ReleaseOperation(keep);
            return true;
        }
    }
    return false;
}

void Addressables::SetFailing(std::string_view address, bool failing) {
    EnsureHook();
    if (failing) S().failing.emplace(address);
    else if (auto it = S().failing.find(address); it != S().failing.end()) S().failing.erase(it);
}

void Addressables::SetCompletionFrames(int frames) {
    EnsureHook();
    // Zero and negative values become 1, so a request can't complete within its own call.
    S().completionFrames = std::max(frames, 1);
}

// Finished and failed operations count as well until they are released.
int Addressables::ActiveHandleCount() { return static_cast<int>(S().live.size()); }
int Addressables::PendingCount() { return static_cast<int>(S().pending.size()); }

}  // namespace Engine
