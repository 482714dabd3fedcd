/*
 * Marks the reached days of a week by first resetting every image and then marking the leading
 * ones.
 */
#include "game/levels/overlay/WeekCounterPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick {

namespace {

void ShowCheck(Engine::Image& day, bool shown) {
    Engine::Transform* transform = day.transform();
    if (transform && transform->childCount() > 0) transform->GetChild(0)->gameObject()->SetActive(shown);
}

}  // namespace

void WeekCounterPanel::ResetDays() {
    for (const auto& ref : _days) {
        Engine::Image* day = ref.Get();
        if (!day) continue;
        day->SetOverrideSprite(_disabledDay.Get());
        ShowCheck(*day, false);
    }
}

void WeekCounterPanel::ShowLevelProgress(int day, int week) {
    // The reset has to come first: the loop below only adds marks, so going from day 4 to day 1
    // would otherwise leave four.
    ResetDays();
    if (UI::UniversalText* title = _weekTitle.Get()) title->SetText("Week " + std::to_string(week));
    // With five images, day 7 marks five and day -1 marks none, which keeps the index inside the
    // list.
    const size_t reached = static_cast<size_t>(std::clamp(day, 0, static_cast<int>(_days.size())));
    for (size_t i = 0; i < reached; ++i) {
        Engine::Image* image = _days[i].Get();
        if (!image) continue;
        image->SetOverrideSprite(nullptr);
        ShowCheck(*image, true);
    }
}

}  // namespace Tavrick
