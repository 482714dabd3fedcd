#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick {
class ProjectConfig;
}

namespace Tavrick::UI {

/// Opens the player's mail client with a message to support: the project's support address,
/// "Support " + the project code as the subject, the device facts and the tail of the in-memory
/// log. Usable once the project configuration has loaded; until then a click only warns.
class SupportEmailButton : public ButtonClickListener {
public:
    void OnButtonClick() override;
    /// The device facts that open the mail's body.
    virtual std::string GetDefaultDeviceInfo();

    Engine::Ref<ProjectConfig> _projectConfig;
    std::string SupportEmail;
    /// The subject.
    std::string MailTheme;
    /// The most of the log's end the mail carries, in 16-bit text units.
    int _maxCharsInLog = 16000;
    bool Inited = false;

protected:
    void Start() override;

private:
    /// Takes the configuration once it is bound and loaded; false while it is not.
    bool TryInit();
    Engine::Task<void> InitRoutine();
};

}  // namespace Tavrick::UI
