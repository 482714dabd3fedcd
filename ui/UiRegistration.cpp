#include "ui/UiRegistration.h"

#include "ui/popups/PopupTemplates.h"

namespace Tavrick::UI {

void RegisterUi() { RegisterPopupTemplates(); }

}  // namespace Tavrick::UI
