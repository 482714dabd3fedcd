#pragma once

#include <string>

#include "content/sound/SoundService.h"
#include "framework/services/InjectService.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick::Audio {

/// A button that plays an entry of the sound-effect service when clicked.
class ButtonSound : public UI::ButtonClickListener {
public:
    std::string soundId;
    void OnButtonClick() override;

protected:
    void Awake() override;

private:
    InjectService<ISoundService> _soundManager{this};
};

}  // namespace Tavrick::Audio
