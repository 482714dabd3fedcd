/*
 * Reports a failed level when shown and a restart when its button is clicked, and leaves the
 * record, header, advertisement and closing to the base window.
 */
#include "game/levels/windows/HyperFailWindow.h"

#include "game/levels/windows/HyperWindowService.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick {

void HyperFailWindow::Show(const PopupData& data) {
    HyperBaseWindow::Show(data);
    std::shared_ptr<HyperFailData> fail = DataAs<HyperFailData>();
    if (!fail) return;
    // The configured format serves as the whole caption, with no values filled in.
    if (UI::UniversalText* button = ButtonText.Get()) button->SetText(FormatOf(button));
    if (HyperWindowService* service = HyperWindows.Get()) service->SendLevelFailedAnalytics(LevelBalance(), fail->PlayTime);
}

void HyperFailWindow::ClickBaseButton() {
    // Repeats the base's check because the event goes out first; otherwise each ignored click
    // would still report a restart.
    if (!SourceData || IsGoingOn()) return;
    if (HyperWindowService* service = HyperWindows.Get()) service->SendLevelRestartAnalytics(LevelBalance());
    HyperBaseWindow::ClickBaseButton();
}

}  // namespace Tavrick
