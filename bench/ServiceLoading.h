#pragma once

// Services set up for a benchmark as the start-up loader sets them up.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Bench {

/// A service of class T on an object named `name`, over `config` as its configuration asset:
/// injected, bound and loaded.
template <class T, class C>
T* LoadService(const std::string& name, std::unique_ptr<C> config) {
    Engine::Resources::Register("ServiceConfigs/" + name, std::move(config));
    T* service = Engine::GameObject::Create(name)->template AddComponent<T>();
    service->MarkAsLoadedByLoader();
    Tavrick::ServiceLocator::ResolveServicesInComponent(service, true);
    Tavrick::ServiceLocator::BindServicesFromComponent(service);
    service->Load();
    return service;
}

}  // namespace Tavrick::Bench
