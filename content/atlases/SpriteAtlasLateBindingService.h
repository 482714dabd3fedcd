#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Record.h"
#include "engine/core/Task.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Atlases {

/// The late-bound sprite atlases: which atlases are loaded, preloading and unloading them.
class ISpriteAtlasLateBinding {
public:
    virtual ~ISpriteAtlasLateBinding() = default;
    /// Releases every loaded atlas.
    virtual void UnloadLoadedAtlases() = 0;
    /// Releases only the named atlases; names not loaded are passed over.
    virtual void UnloadLoadedAtlases(const std::vector<std::string>& atlasNames) = 0;
    /// Whether every named atlas is loaded (true for no names).
    virtual bool IsAtlasLoaded(const std::vector<std::string>& atlasNames) = 0;
    /// Starts loading the named atlases that the engine asked for and that are not loaded;
    /// false when there was none.
    virtual bool TryPreloadAtlases(const std::vector<std::string>& atlasNames) = 0;
};

/// One atlas the engine may ask for, and the addressable key of the atlas to load for it.
struct AtlasReferenceData {
    std::string AtlasName;
    std::string excludeFromBuildAtlas;
    TAVRICK_RECORD(AtlasName, excludeFromBuildAtlas)
};

/// "ServiceConfigs/SpriteAtlasLateBindingService".
class SpriteAtlasLateBindingConfig : public ServiceConfig {
public:
    std::vector<AtlasReferenceData> _atlasesToBind;
    TAVRICK_ASSET_RECORD(ServiceConfig, _atlasesToBind)
};

/// Answers the engine's requests for sprite atlases left out of the build by loading the
/// configured addressable atlas and handing it to the engine's registration callback. Bound
/// under `ISpriteAtlasLateBinding`. A failed load is logged and forgotten, so the next request
/// for the atlas tries again.
class SpriteAtlasLateBindingService : public ServiceWithConfigOf<SpriteAtlasLateBindingConfig>,
                                      public ISpriteAtlasLateBinding {
    TAVRICK_SERVICE_BIND(ISpriteAtlasLateBinding)

public:
    void Load() override;

    void UnloadLoadedAtlases() override;
    void UnloadLoadedAtlases(const std::vector<std::string>& atlasNames) override;
    bool IsAtlasLoaded(const std::vector<std::string>& atlasNames) override;
    bool TryPreloadAtlases(const std::vector<std::string>& atlasNames) override;

    /// The reference configured for an atlas name, or null.
    Engine::AssetReference* FindSpriteAtlasReference(const std::string& atlasName);

    void OnAtlasRequestedHandler(const std::string& atlasName, Engine::SpriteAtlasManager::RegisterCallback registerCallback);
    void OnAtlasRegisteredHandler(Engine::SpriteAtlas* spriteAtlas);

    /// Atlas names loaded now.
    std::vector<std::string> LoadedAtlasNames() const;

private:
    Engine::Task<void> PreloadAtlasRoutine(Engine::AssetReference* atlasRef);
    Engine::Task<void> PreloadAtlasesRoutine(std::vector<Engine::AssetReference*> refs);

    std::map<std::string, Engine::SpriteAtlasManager::RegisterCallback> _registerCallbacks;
    std::map<std::string, Engine::AssetReference*> _loadedAtlases;
    std::map<std::string, std::unique_ptr<Engine::AssetReference>> references_;  // by atlas name
    Engine::Subscription requested_;
    Engine::Subscription registered_;
};

/// Places one addressable template object under its own object on its first frame.
class AddressableLoader : public Engine::Behaviour {
public:
    std::string _address;

    /// The instantiation; invalid before the first frame.
    const Engine::AsyncOperationHandle<Engine::GameObject*>& Handle() const { return handle_; }

protected:
    void Start() override;

private:
    void OnLoadDone(Engine::AsyncOperationHandle<Engine::GameObject*>) {}
    Engine::AsyncOperationHandle<Engine::GameObject*> handle_;
    Engine::Subscription done_;
};

}  // namespace Tavrick::Atlases
