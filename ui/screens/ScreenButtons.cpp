/*
 * Connects clicks, and one component's first frame, to the screen service; without the service
 * they do nothing.
 */
#include "ui/screens/ScreenButtons.h"

namespace Tavrick::UI {

// Services are resolved before the base class starts, so the service is looked up before the
// base's own start-up runs.
void ButtonShowScreen::Start() {
    ServiceLocator::ResolveServicesInComponent(this);
    ButtonClickListener::Start();
}

void ButtonShowScreen::OnButtonClick() {
    if (auto* service = _screenService.Get()) service->ShowScreenAsync(_screen);
}

void ButtonCloseCurrentScreen::Start() {
    ServiceLocator::ResolveServicesInComponent(this);
    ButtonClickListener::Start();
}

void ButtonCloseCurrentScreen::OnButtonClick() {
    if (auto* service = _screenService.Get()) service->CloseCurrentScreen();
}

void ShowScreenOnStart::Start() {
    ServiceLocator::ResolveServicesInComponent(this);
    if (auto* service = _screenService.Get()) service->ShowScreenAsync(_startScreen);
}

}  // namespace Tavrick::UI
