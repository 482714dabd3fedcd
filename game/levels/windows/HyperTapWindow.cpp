/*
 * Fills the level and money texts and reports the level start on a click.
 */
#include "game/levels/windows/HyperTapWindow.h"

#include "game/levels/windows/HyperWindowService.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick {

void HyperTapWindow::Show(const PopupData& data) {
    HyperBaseWindow::Show(data);
    std::shared_ptr<HyperInGameData> tap = DataAs<HyperInGameData>();
    if (!tap) return;
    SetFormatted(LevelText.Get(), {tap->MainText});
    SetFormatted(MoneyText.Get(), {tap->MoneyTxt});
}

void HyperTapWindow::ClickBaseButton() {
    // Checked here as well as in the base, so repeated clicks send one start event per show.
    if (!SourceData || IsGoingOn()) return;
    if (HyperWindowService* service = HyperWindows.Get()) service->SendLevelStartedAnalytics(LevelBalance());
    HyperBaseWindow::ClickBaseButton();
}

}  // namespace Tavrick
