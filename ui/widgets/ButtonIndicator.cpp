/*
 * Switches a badge between its images and writes its counter text. SetState shows the image that
 * matches the state and hides the others, so Empty shows none; images that are not set are
 * skipped. The counter is read only at that moment: a new count alone does not change the image.
 */
#include "ui/widgets/ButtonIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::UI {

namespace {
void Show(const Engine::Ref<Engine::Image>& image, bool active) {
    if (auto* i = image.Get()) i->gameObject()->SetActive(active);
}
}  // namespace

void ButtonIndicator::SetState(IndicatorState state) {
    if (state == IndicatorState::Active && _chargeWhenEmptyCounter) {
        std::string count = _counter ? _counter->text() : std::string();
        if (count.empty() || count == "0") state = IndicatorState::Charge;
    }
    // The resolved state is stored: asking for Active with "0" in the counter makes State() return
    // Charge. A missing counter counts as empty.
    _state = state;
    Show(_icon, state == IndicatorState::Active);
    Show(_chargeStateIcon, state == IndicatorState::Charge);
    Show(_disabledStateIcon, state == IndicatorState::Inactive);
}

void ButtonIndicator::SetCount(int count) { SetCount(std::to_string(count)); }

void ButtonIndicator::SetCount(const std::string& count) {
    if (auto* counter = _counter.Get()) counter->SetText(count);
}

void ButtonIndicator::ShowCounter(bool show) {
    if (auto* counter = _counter.Get()) counter->gameObject()->SetActive(show);
}

}  // namespace Tavrick::UI
