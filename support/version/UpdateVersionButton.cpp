/*
 * Opens the current store's page for the app on a click. The configuration is fetched once in
 * Start, and the link is built anew on each click.
 */
#include "support/version/UpdateVersionButton.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/config/EnumNames.h"
#include "framework/config/ProjectConfig.h"
#include "framework/config/StoreConstants.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::UI {

void UpdateVersionButton::Start() {
    ButtonClickListener::Start();
    _projectConfig = ServiceLocator::Get<ProjectConfig>();
}

void UpdateVersionButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    const ProjectConfig* config = _projectConfig.Get();
    // Without a configuration an empty id is passed, and whether a link comes back decides what
    // happens next; an empty link ends in a warning instead of an opened address.
    const std::string link = StoreConstants::GetCurrentStoreAppLink(config ? config->AppID() : std::string());
    if (link.empty()) {
        Engine::Debug::LogWarning(
            "Store " + std::string(EnumToString(StoreConstants::GetCurrentStore())) + " has no app link",
            this);
        return;
    }
    Engine::Application::OpenURL(link);
}

}  // namespace Tavrick::UI
