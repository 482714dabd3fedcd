#pragma once

#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Tavrick {

/// Adds the components of one loader child (the child is inactive until the loader wakes it).
using LoaderChildBuilder = std::function<void(Engine::GameObject& child)>;

/// Puts a start-up service of a library above the framework into the first scene's loader: a
/// child named `name` at the end of chunk `chunk` (1 = the first), ahead of the chunk's marker,
/// in the order of the calls. A second call with the same name replaces the first. The
/// framework cannot link those libraries, so the app's registration list calls this before
/// the first scene loads.
void AddLoaderChild(int chunk, std::string name, LoaderChildBuilder build);

/// Adds a chunk after the framework's two (`chunk` > 2), closed by a marker that waits
/// `timeLimit` seconds of unscaled time (zero or less: for good). Added chunks follow in the
/// order of their numbers; a second call for the same number replaces its limit.
void AddLoaderChunk(int chunk, float timeLimit);

/// The first scene (build index 0, "Loader": the entry point and the loader with the
/// start-up services in chunk order) and the game scene (index 1, "Game", empty for now), with
/// the storage templates and the splash overlay they use.
void RegisterFrameworkScenes();

}  // namespace Tavrick
