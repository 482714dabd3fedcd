/*
 * Lets a service bind on enable and load at its first frame, unless the loader flag was set
 * beforehand.
 */
#include "framework/services/Service.h"

#include "framework/services/ServiceLocator.h"

namespace Tavrick {

void Service::MarkAsLoadedByLoader() {
    isLoadProcessByLoader_ = true;
}

void Service::Load() {
    isLoaded_ = true;
}

void Service::OnEnable() {
    if (isLoadProcessByLoader_) return;
    ServiceLocator::BindServicesFromObject(gameObject());
}

void Service::Start() {
    if (isLoadProcessByLoader_) return;
    // Resolving comes first so that a Load override can use the injected fields.
    ServiceLocator::ResolveServicesInObject(gameObject(), false);
    Load();
}

void Service::ServiceLoadingComplete() {
    isLoaded_ = true;
}

}  // namespace Tavrick
