#pragma once

namespace Tavrick::GDPR {

/// Registers the consent popup ("Popups/GDPR": the accept button and the 18+ toggle, no close
/// button) and the forget-me confirmation ("Popups/GDPRForget": accept, close and a loading
/// indicator) over the UI framework's generic templates.
void RegisterConsentPopups();

}  // namespace Tavrick::GDPR
