#pragma once

#include "engine/core/Task.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick::GDPR {

/// A settings button that opens the forget-me confirmation.
class GDPRForgetMeButton : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
    /// Awaits the forget-me sequence.
    virtual Engine::Task<void> AcceptClicked();

protected:
    void Start() override;
};

}  // namespace Tavrick::GDPR
