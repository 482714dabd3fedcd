#pragma once

namespace Tavrick::Sublevels {

/// Where an overload attempt stands.
enum class LevelState { StartLevel = 0, LevelEnd = 1, LevelComplete = 2, LevelFailed = 3 };

}  // namespace Tavrick::Sublevels
