#pragma once

namespace Tavrick::UI {

/// Registers the UI framework's templates (popups) with the addressable assets and the
/// built-in resources, and puts the popup service among the loader's first children. Called
/// once at start-up from the application's registration list.
void RegisterUi();

}  // namespace Tavrick::UI
