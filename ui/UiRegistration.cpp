#include "ui/UiRegistration.h"

#include "engine/core/GameObject.h"
#include "framework/startup/FrameworkScenes.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/PopupsManager.h"

namespace Tavrick::UI {

void RegisterUi() {
    RegisterPopupTemplates();
    // The popup service lives under the loader for the whole process; it stands in the first
    // chunk, so the start-up services after it (consent among them) can open their popups.
    AddLoaderChild(1, "PopupsManager", [](Engine::GameObject& child) { child.AddComponent<PopupsManager>(); });
}

}  // namespace Tavrick::UI
