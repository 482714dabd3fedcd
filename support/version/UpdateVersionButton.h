#pragma once

#include <string>

#include "engine/core/Object.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick {
class ProjectConfig;
}

namespace Tavrick::UI {

/// The update popup's button that opens the app's page in the store.
class UpdateVersionButton : public ButtonClickListener {
public:
    void OnButtonClick() override;

    /// Not read: the app id comes from the project configuration.
    std::string _appID;
    Engine::Ref<ProjectConfig> _projectConfig;

protected:
    void Start() override;
};

}  // namespace Tavrick::UI
