#pragma once

namespace Tavrick::App {

/// Registers every library's scenes, prefabs, addressables and asset types, in one visible list.
void RegisterAll();

/// Whether the running game has nothing left to do: start-up ended, the game scene is in and
/// no save is pending. A headless run without a frame or time limit stops then.
bool NothingLeftToDo();

}  // namespace Tavrick::App
