#pragma once

namespace Tavrick::UI {

/// Registers a template at "Popups/" + name for every `POPUP` member: a popup with a canvas, a
/// title, a description and a close button; the message popup also has its accept button.
/// Subsystems that own a popup class register their own template over it.
void RegisterPopupTemplates();

}  // namespace Tavrick::UI
