#pragma once

#include <functional>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/core/Event.h"

namespace Tavrick::Skins {

/// A themed component's current load of one asset type: a newer load releases the older one
/// first, so only the newest result is delivered; a failed load delivers nothing.
template <class T>
class ThemeAssetLoad {
public:
    ThemeAssetLoad() = default;
    ThemeAssetLoad(const ThemeAssetLoad&) = delete;
    ThemeAssetLoad& operator=(const ThemeAssetLoad&) = delete;
    ~ThemeAssetLoad() { Clear(); }

    void Start(const std::string& address, std::function<void(T*)> done) {
        Clear();
        handle_ = Engine::Addressables::LoadAssetAsync<T>(address);
        completed_ = handle_.Completed([this, done = std::move(done)](Engine::AsyncOperationHandle<T*> h) {
            if (h.Status() != Engine::AsyncOperationStatus::Succeeded) return;
            if (T* asset = h.Result()) done(asset);
        });
    }
    void Clear() {
        completed_.Reset();
        if (handle_.IsValid()) Engine::Addressables::Release(handle_);
        handle_ = {};
    }
    const Engine::AsyncOperationHandle<T*>& Handle() const { return handle_; }

private:
    Engine::AsyncOperationHandle<T*> handle_;
    Engine::Subscription completed_;
};

}  // namespace Tavrick::Skins
