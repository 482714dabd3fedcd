/*
 * Adds the money text to the base window's header, skipping it when the record is of another kind.
 */
#include "game/levels/windows/HyperInGameWindow.h"

#include "ui/widgets/UniversalText.h"

namespace Tavrick {

void HyperInGameWindow::Show(const PopupData& data) {
    HyperBaseWindow::Show(data);
    if (std::shared_ptr<HyperInGameData> inGame = DataAs<HyperInGameData>())
        SetFormatted(MoneyTxt.Get(), {inGame->MoneyTxt});
}

}  // namespace Tavrick
