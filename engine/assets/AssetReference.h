#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"

namespace Engine {

/// A reference to one addressable asset by its key, holding the load made through it (asset
/// data fields of configuration records use it). The held load stays, succeeded or failed,
/// until `ReleaseAsset`.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : key_(std::move(key)) {}

    const std::string& RuntimeKey() const { return key_; }
    bool RuntimeKeyIsValid() const { return !key_.empty(); }

    /// Starts the load. A reference that already holds one logs an error and returns it.
    template <class T>
    AsyncOperationHandle<T*> LoadAssetAsync() {
        if (handle_.IsValid()) {
            Debug::LogError("AssetReference: " + key_ + " already holds a load; release it first");
            return AsyncOperationHandle<T*>(handle_);
        }
        AsyncOperationHandle<T*> h = Addressables::LoadAssetAsync<T>(key_);
        handle_ = h;
        return h;
    }
    /// An instance of the referenced prefab; the reference does not hold it.
    AsyncOperationHandle<GameObject*> InstantiateAsync(Transform* parent = nullptr, bool inWorldSpace = false) const {
        return Addressables::InstantiateAsync(key_, parent, inWorldSpace);
    }
    /// Releases the held load (nothing when there is none).
    void ReleaseAsset();

    /// The held load; invalid when there is none.
    const AsyncOperationHandle<Object*>& OperationHandle() const { return handle_; }
    bool IsValid() const { return handle_.IsValid(); }
    bool IsDone() const { return handle_.IsDone(); }
    /// The loaded asset, or null.
    Object* Asset() const { return handle_.Result(); }

private:
    std::string key_;
    AsyncOperationHandle<Object*> handle_;
};

/// A label to load assets by.
struct AssetLabelReference {
    std::string labelString;
    const std::string& RuntimeKey() const { return labelString; }
    bool RuntimeKeyIsValid() const { return !labelString.empty(); }
};

}  // namespace Engine
