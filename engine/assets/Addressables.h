#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace Engine {

class GameObject;
class Transform;

/// The addressable-asset system. An address is a key that a registration gave an asset; it is
/// never a file path, and nothing is read from disk by address. Assets come from registrations
/// that the game makes at start-up: prefab builders, objects made in code, or resources under
/// `assets/` (through `Resources`). Each entry may carry labels. A key names an address or, when
/// no address matches, a label.
///
/// Loads and instantiations complete on a later frame, in the order they were asked for; an
/// unknown key, an asset of the wrong type or an address a test made fail completes as failed
/// with an error line. Registrations survive an engine reset; operations, instances and the
/// test switches do not.
class Addressables {
public:
    // ---- registration -----------------------------------------------------------------------
    /// A template object built by `builder`; the prefab is named after the address's last part
    /// (without an extension), so instances are named "<that>(Clone)".
    static void RegisterPrefab(std::string address, std::function<void(GameObject& root)> builder,
                               std::vector<std::string> labels = {});
    /// An asset made in code, owned by the registry.
    static void RegisterAsset(std::string address, std::unique_ptr<Object> asset, std::vector<std::string> labels = {});
    /// An asset owned elsewhere (it must outlive its use; a dead one loads as failed).
    static void RegisterExternal(std::string address, Object* asset, std::vector<std::string> labels = {});
    /// A resource loaded through `Resources::Load<T>(path)` when first asked for.
    template <class T>
    static void RegisterResource(std::string address, std::string path, std::vector<std::string> labels = {}) {
        RegisterLoader(std::move(address), [p = std::move(path)]() -> Object* { return Resources::Load<T>(p); },
                       std::move(labels));
    }
    static bool IsRegistered(std::string_view address);
    static void Unregister(std::string_view address);
    /// Drops every registration (tests).
    static void UnregisterAll();

    // ---- loading ----------------------------------------------------------------------------
    /// Loads the asset of a key as T (a prefab loads as `Prefab`).
    template <class T>
    static AsyncOperationHandle<T*> LoadAssetAsync(std::string_view key) {
        return AsyncOperationHandle<T*>(StartLoad(key, Accepts<T>(), SimpleTypeName(typeid(T)), {}, false));
    }
    /// Loads every asset of type T under a label (or at an address), in registration order;
    /// `perAsset` (may be empty) runs for each one as the operation completes. A label with no
    /// asset of type T fails.
    template <class T>
    static AsyncOperationHandle<std::vector<T*>> LoadAssetsAsync(std::string_view label,
                                                                 std::function<void(T*)> perAsset = {}) {
        std::function<void(Object*)> each;
        if (perAsset)
            each = [perAsset = std::move(perAsset)](Object* o) {
                if (T* t = dynamic_cast<T*>(o)) perAsset(t);
            };
        return AsyncOperationHandle<std::vector<T*>>(
            StartLoad(label, Accepts<T>(), SimpleTypeName(typeid(T)), std::move(each), true));
    }

    /// Builds an instance of a prefab key under `parent` (null: the active scene), on a later
    /// frame. Without `instantiateInWorldSpace` it takes the parent's pose. A parent that is gone
    /// by then fails the operation rather than leave the instance in the scene's root.
    static AsyncOperationHandle<GameObject*> InstantiateAsync(std::string_view key, Transform* parent = nullptr,
                                                              bool instantiateInWorldSpace = false);
    /// As above, at a world position and rotation.
    static AsyncOperationHandle<GameObject*> InstantiateAsync(std::string_view key, Vector3 position,
                                                              Quaternion rotation, Transform* parent = nullptr);

    // ---- release ----------------------------------------------------------------------------
    /// Ends a handle: it reads invalid from then on, and an instantiation's instance is
    /// destroyed. An invalid handle logs an error and changes nothing.
    template <class R>
    static void Release(const AsyncOperationHandle<R>& handle) {
        ReleaseOperation(handle.Operation());
    }
    /// Destroys an instance made by `InstantiateAsync` and releases its handle: true. Any other
    /// object is left alone: false (the caller destroys it itself).
    static bool ReleaseInstance(GameObject* instance);

    // ---- tests and diagnostics ---------------------------------------------------------------
    /// Makes every later operation on `address` fail (or succeed again).
    static void SetFailing(std::string_view address, bool failing = true);
    /// Frames from a request to its completion (at least 1; 1 unless set).
    static void SetCompletionFrames(int frames);
    /// Handles made and not yet released.
    static int ActiveHandleCount();
    /// Operations still waiting to complete.
    static int PendingCount();

private:
    template <class T>
    static std::function<bool(Object*)> Accepts() {
        return [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
    }
    static void RegisterLoader(std::string address, std::function<Object*()> loader, std::vector<std::string> labels);
    static std::shared_ptr<detail::AssetOperation> StartLoad(std::string_view key,
                                                             std::function<bool(Object*)> accepts,
                                                             std::string typeName,
                                                             std::function<void(Object*)> perItem, bool all);
    static void ReleaseOperation(const std::shared_ptr<detail::AssetOperation>& op);
};

}  // namespace Engine
