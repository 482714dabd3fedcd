#pragma once

namespace Engine {
class GameObject;
}

namespace Tavrick::Game::Screens {

/// The failed view's button that skips the level for a rewarded advertisement.
inline constexpr const char* kSkipForAdButtonName = "SkipForAdButton";

/// Puts the monetisation parts on the level screens once the game scene's views stand: the
/// level-complete screen reports its promotion placement at each opening, each view shows the
/// banner while it is up, and the failed view offers the skip for an advertisement. `root` is
/// an empty holder; the views are found under the game canvas.
void BuildLevelScreensPlacements(Engine::GameObject& root);

}  // namespace Tavrick::Game::Screens
