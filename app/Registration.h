#pragma once

namespace Tavrick::App {

/// Registers every library's scenes, prefabs, addressables and asset types, in one visible list.
void RegisterAll();

}  // namespace Tavrick::App
