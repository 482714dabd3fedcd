#include "game/screens/settings/SwitchLabel.h"

#include "ui/widgets/UniversalText.h"

namespace Tavrick::Game::Screens {

void SwitchLabel::Refresh() {
    UI::UniversalText* label = text.Get();
    if (!label) return;
    const std::string now = TextFor(caption, isOn && isOn());
    // Written on a change only: the text widget relays out on every write.
    if (now == _shown) return;
    _shown = now;
    label->SetText(now);
}

}  // namespace Tavrick::Game::Screens
