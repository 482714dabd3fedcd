#pragma once

// One input's world for the timed and progress rewards: a fresh engine and locator, a fake
// wallet and a save service of texts, and the services loaded as the loader loads them.

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/services/ServiceLocator.h"
#include "tests/economy/items/ItemsFakes.h"

namespace TavrickFuzz {

struct BonusWorld {
    ItemsTest::FakeWallet wallet;
    ItemsTest::FakeSaves saves;

    BonusWorld() {
        Engine::Reset();
        Engine::Resources::UnloadAll();
        Tavrick::ServiceLocator::ResetForTests();
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
    }
    ~BonusWorld() {
        Engine::Reset();
        Tavrick::ServiceLocator::ResetForTests();
        Engine::Clock::UseSystemClock();
    }
    BonusWorld(const BonusWorld&) = delete;
    BonusWorld& operator=(const BonusWorld&) = delete;

    /// A service of class T over the configuration (none: the class defaults).
    template <class T, class C>
    T* Load(const std::string& name, std::unique_ptr<C> config) {
        if (config) Engine::Resources::Register("ServiceConfigs/" + name, std::move(config));
        T* service = Engine::GameObject::Create(name)->AddComponent<T>();
        service->MarkAsLoadedByLoader();
        Tavrick::ServiceLocator::ResolveServicesInComponent(service, true);
        Tavrick::ServiceLocator::BindServicesFromComponent(service);
        service->Load();
        return service;
    }
};

}  // namespace TavrickFuzz
