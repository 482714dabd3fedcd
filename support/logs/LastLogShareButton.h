#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick::Support {
class IDevDebugLogHandler;
}

namespace Tavrick::UI {

/// A development build's button that shares the previous launch's log file through the system
/// share sheet. Shown only while that file exists; outside development builds it is switched off.
class LastLogShareButton : public ButtonClickListener {
public:
    void OnButtonClick() override;

    Engine::Ref<Support::IDevDebugLogHandler> _logHandler;

protected:
    void Awake() override;
};

}  // namespace Tavrick::UI
