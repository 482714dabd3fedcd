/*
 * Loads sprite atlases when the engine asks for them by name and hands each one back through the
 * callback that came with the request. Load builds a table from atlas name to asset reference and
 * subscribes to the engine's two atlas events; a request stores its callback and starts a
 * coroutine that loads the atlas, calls the callback and records the atlas as loaded. Unloading
 * releases the assets but keeps callbacks and references, which lets TryPreloadAtlases load them
 * again without a new request. The component at the end instantiates one addressable object under
 * its own transform.
 */
#include "content/atlases/SpriteAtlasLateBindingService.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace Tavrick::Atlases {

TAVRICK_ASSET_RECORD_JSON(SpriteAtlasLateBindingConfig)

namespace {
constexpr const char* kLog = "[SpriteAtlasLateBindingService] ";
}

// The base Load comes first because Config() is read below. _loadedAtlases holds raw pointers into
// references_, so the two are always cleared together.
void SpriteAtlasLateBindingService::Load() {
    ServiceWithConfig::Load();
    _registerCallbacks.clear();
    _loadedAtlases.clear();
    references_.clear();
    // The first entry for a name wins; a second entry with the same AtlasName is skipped.
    for (const AtlasReferenceData& data : Config()->_atlasesToBind)
        if (!references_.count(data.AtlasName))
            references_.emplace(data.AtlasName, std::make_unique<Engine::AssetReference>(data.excludeFromBuildAtlas));
    // The tokens unsubscribe when the service goes.
    registered_ = Engine::SpriteAtlasManager::atlasRegistered().Subscribe(
        [this](Engine::SpriteAtlas* atlas) { OnAtlasRegisteredHandler(atlas); });
    requested_ = Engine::SpriteAtlasManager::atlasRequested().Subscribe(
        [this](const std::string& name, Engine::SpriteAtlasManager::RegisterCallback callback) {
            OnAtlasRequestedHandler(name, std::move(callback));
        });
}

Engine::AssetReference* SpriteAtlasLateBindingService::FindSpriteAtlasReference(const std::string& atlasName) {
    auto it = references_.find(atlasName);
    return it == references_.end() ? nullptr : it->second.get();
}

void SpriteAtlasLateBindingService::OnAtlasRequestedHandler(const std::string& atlasName,
                                                            Engine::SpriteAtlasManager::RegisterCallback registerCallback) {
    // Stored before the lookup, because PreloadAtlasRoutine finds the callback in this map once
    // the atlas has arrived. emplace keeps the callback already held for a name.
    _registerCallbacks.emplace(atlasName, std::move(registerCallback));
    Engine::AssetReference* ref = FindSpriteAtlasReference(atlasName);
    if (!ref) {
        Engine::Debug::LogError(std::string(kLog) + "Binding atlas: " + atlasName + " not found!", this);
        return;
    }
    if (!ref->IsValid()) StartCoroutine(PreloadAtlasRoutine(ref), "PreloadAtlasRoutine");
}

Engine::Task<void> SpriteAtlasLateBindingService::PreloadAtlasRoutine(Engine::AssetReference* atlasRef) {
    // Tested here as well as in the request handler, since TryPreloadAtlases queues references
    // without looking at their state.
    if (atlasRef->IsValid()) co_return;
    Engine::AsyncOperationHandle<Engine::SpriteAtlas*> handle = atlasRef->LoadAssetAsync<Engine::SpriteAtlas>();
    Engine::SpriteAtlas* atlas = co_await handle;
    if (!atlas) {
        // Forget the failed load so that the next request for this atlas tries again.
        Engine::Debug::LogError(std::string(kLog) + "SpriteAtlas: " + atlasRef->RuntimeKey() + " load failed (" +
                                    handle.OperationException() + "); a later request loads it again",
                                this);
        atlasRef->ReleaseAsset();
        co_return;
    }
    // The callback is looked up by the loaded asset's own name, so the configured AtlasName has to
    // equal it. The same name becomes the key for unloading.
    const std::string name = atlas->name;
    if (auto it = _registerCallbacks.find(name); it != _registerCallbacks.end() && it->second) it->second(atlas);
    _loadedAtlases[name] = atlasRef;
}

// Loads one atlas after another; a failed one is logged and the next still runs. The list is taken
// by value so that it lives in the coroutine's frame.
Engine::Task<void> SpriteAtlasLateBindingService::PreloadAtlasesRoutine(std::vector<Engine::AssetReference*> refs) {
    for (Engine::AssetReference* ref : refs) {
        Engine::Task<void> one = PreloadAtlasRoutine(ref);
        co_await one;
    }
}

void SpriteAtlasLateBindingService::OnAtlasRegisteredHandler(Engine::SpriteAtlas* spriteAtlas) {
    Engine::Debug::Log(std::string(kLog) + "SpriteAtlas: " + (spriteAtlas ? spriteAtlas->name : std::string()) +
                           " register complete!",
                       this);
}

void SpriteAtlasLateBindingService::UnloadLoadedAtlases() {
    for (auto& [name, ref] : _loadedAtlases)
        if (ref->IsValid()) ref->ReleaseAsset();
    _loadedAtlases.clear();
}

void SpriteAtlasLateBindingService::UnloadLoadedAtlases(const std::vector<std::string>& atlasNames) {
    for (const std::string& name : atlasNames) {
        auto it = _loadedAtlases.find(name);
        if (it == _loadedAtlases.end()) continue;
        if (it->second->IsValid()) {
            it->second->ReleaseAsset();
            Engine::Debug::Log(std::string(kLog) + "SpriteAtlas: " + name + " unload complete!(Need load again)", this);
        }
        _loadedAtlases.erase(it);
    }
}

bool SpriteAtlasLateBindingService::IsAtlasLoaded(const std::vector<std::string>& atlasNames) {
    for (const std::string& name : atlasNames)
        if (!_loadedAtlases.count(name)) return false;
    return true;
}

// A name qualifies when its callback is stored, it is not loaded and it has a reference. With A
// loaded and B requested but unloaded, {A, B} starts a load of B alone. True means that a
// coroutine was started, not that the atlases are ready.
bool SpriteAtlasLateBindingService::TryPreloadAtlases(const std::vector<std::string>& atlasNames) {
    std::vector<Engine::AssetReference*> refs;
    for (const std::string& name : atlasNames) {
        if (_loadedAtlases.count(name) || !_registerCallbacks.count(name)) continue;
        if (Engine::AssetReference* ref = FindSpriteAtlasReference(name)) refs.push_back(ref);
    }
    if (refs.empty()) return false;
    StartCoroutine(PreloadAtlasesRoutine(std::move(refs)), "PreloadAtlasesRoutine");
    return true;
}

std::vector<std::string> SpriteAtlasLateBindingService::LoadedAtlasNames() const {
    std::vector<std::string> out;
    for (const auto& [name, ref] : _loadedAtlases) out.push_back(name);
    return out;
}

void AddressableLoader::Start() {
    handle_ = Engine::Addressables::InstantiateAsync(_address, Engine::Vector3{}, Engine::Quaternion::identity(),
                                                     transform());
    done_ = handle_.Completed([this](Engine::AsyncOperationHandle<Engine::GameObject*> h) { OnLoadDone(h); });
}

}  // namespace Tavrick::Atlases
