#pragma once

namespace Tavrick::Monetisation {

/// Registers the monetisation layer's start-up services, templates and assets.
void RegisterMonetisation();

}  // namespace Tavrick::Monetisation
