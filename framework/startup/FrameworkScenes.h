#pragma once

namespace Tavrick {

/// The first scene (build index 0, "Loader": the entry point and the loader with the
/// start-up services in chunk order) and the game scene (index 1, "Game", empty for now), with
/// the storage templates and the splash overlay they use.
void RegisterFrameworkScenes();

}  // namespace Tavrick
