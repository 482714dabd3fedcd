#pragma once

// A fresh engine with the wallet's neighbours for the economy's fuzz targets: a save service
// holding one document in memory and a remote configuration of given values.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/currency/wallet/CurrencyService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "framework/contracts/IRemoteConfigManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/saves/JSON.h"
#include "framework/services/Service.h"
#include "framework/services/ServiceLocator.h"

namespace TavrickFuzz {

class MemorySaves : public Tavrick::Service, public Tavrick::Saves::ISaveService {
public:
    std::optional<Engine::Json::Value> document;
    std::vector<Engine::Ref<Tavrick::Saves::ISaveable>> saveables;

    void RegisterAndLoad(const std::string&, Tavrick::Saves::SaveRecord) override {}
    void Save(bool) override {}
    Engine::Task<void> DeleteSaveData() override { co_return; }
    std::optional<Engine::Json::Value> LoadSave(const std::string& id) override {
        if (!document || !document->is_object() || !document->contains(id)) return std::nullopt;
        return (*document)[id];
    }
    void Register(Tavrick::Saves::ISaveable* saveable) override { saveables.emplace_back(saveable); }
    std::string LoadKeyAsJson(Tavrick::Saves::ISaveable*, const std::string&) override { return ""; }
    std::string SaveKeyToJson(const Tavrick::Saves::SaveRecord& r) override { return r.ToJson(); }
    void Finish() { ServiceLoadingComplete(); }
};

class FixedRemote : public Tavrick::Service, public Tavrick::IRemoteConfigManager {
public:
    std::map<std::string, std::string, std::less<>> values;
    Engine::Event<>& ConfigUpdated() override { return updated; }
    std::string GetValue(std::string_view key) override {
        auto it = values.find(key);
        return it == values.end() ? "" : it->second;
    }
    void UpdateRemoteConfig() override {}
    void Finish() { ServiceLoadingComplete(); }
    Engine::Event<> updated;
};

/// One input's world: fresh engine, locator and configuration assets (an overlay changes the
/// cached asset, so each input reads it again).
struct WalletWorld {
    MemorySaves* saves = nullptr;
    FixedRemote* remote = nullptr;

    WalletWorld() {
        Engine::Reset();
        Engine::Resources::UnloadAll();
        Tavrick::ServiceLocator::ResetForTests();
        saves = Engine::GameObject::Create("SaveService")->AddComponent<MemorySaves>();
        saves->MarkAsLoadedByLoader();
        saves->Finish();
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(saves);
        remote = Engine::GameObject::Create("Remote")->AddComponent<FixedRemote>();
        remote->MarkAsLoadedByLoader();
        remote->Finish();
        Tavrick::ServiceLocator::Bind<Tavrick::IRemoteConfigManager>(remote);
    }
    WalletWorld(const WalletWorld&) = delete;
    WalletWorld& operator=(const WalletWorld&) = delete;

    /// A service of class T loaded as the loader loads it.
    template <class T>
    T* Load(const char* name) {
        T* service = Engine::GameObject::Create(name)->AddComponent<T>();
        service->MarkAsLoadedByLoader();
        Tavrick::ServiceLocator::ResolveServicesInComponent(service, true);
        Tavrick::ServiceLocator::BindServicesFromComponent(service);
        service->Load();
        return service;
    }
};

/// The wallet's member as the save service writes it, or the reason it cannot be written.
inline std::optional<std::string> WrittenMember(Tavrick::Currency::CurrencyService& wallet, std::string* error) {
    return Tavrick::Utils::JSON::ConvertToJsonString(wallet.Save(), false, error);
}

}  // namespace TavrickFuzz
