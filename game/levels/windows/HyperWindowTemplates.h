#pragma once

namespace Tavrick {

/// Registers the five result-window popups at "Popups/HyperWindowBase" .. "Popups/HyperWindowTap"
/// over the UI framework's generic templates of those names (so it runs after them). Each
/// window text is an object named after its field, the name its format is looked up by.
void RegisterHyperWindows();

}  // namespace Tavrick
