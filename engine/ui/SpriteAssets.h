#pragma once

namespace Engine {

/// Sprites among the built-in resources: a "<name>.png" file is the sprite `name`, its
/// rectangle the image's size, its texture named after it. `Install` (once is enough, again
/// changes nothing) makes `Resources::Load<Sprite>` and `Resources::LoadAll<Sprite>` read them.
class SpriteAssets {
public:
    static void Install();
};

}  // namespace Engine
