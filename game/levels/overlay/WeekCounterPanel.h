#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick {

/// The week panel: "Week {0}" and one image per day (five expected), each marked with its first
/// child once the day is reached.
class WeekCounterPanel : public Engine::Behaviour {
public:
    Engine::Ref<UI::UniversalText> _weekTitle;
    std::vector<Engine::Ref<Engine::Image>> _days;
    /// Shown over a day not yet reached.
    Engine::Ref<Engine::Sprite> _disabledDay;

    /// The title for `week` and the first `day` days marked.
    void ShowLevelProgress(int day, int week);
    /// Every day shown as not reached.
    void ResetDays();
};

}  // namespace Tavrick
