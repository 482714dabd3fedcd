#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "framework/services/ServiceLocator.h"

namespace AnalyticsTest {

/// A service of class T on its own object, bound, injected and (when asked) loaded as the
/// start-up loader would do it.
template <class T>
T* MakeLoaderService(bool load = true) {
    auto* object = Engine::GameObject::Create(Engine::TypeKey::Of<T>().Name());
    Engine::DontDestroyOnLoad(object);
    T* service = object->template AddComponent<T>();
    service->MarkAsLoadedByLoader();
    Tavrick::ServiceLocator::BindServicesFromComponent(service);
    Tavrick::ServiceLocator::ResolveServicesInComponent(service, true);
    if (load) service->Load();
    return service;
}

}  // namespace AnalyticsTest
