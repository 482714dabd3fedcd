#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Texture2D;

/// A region of a texture used by UI images. Headless a sprite is its name, rectangle, pivot and
/// the name of its texture; a texture with pixels may be attached for alpha hit tests.
/// Sprites are assets: register them with `Resources` or keep them owned by their user.
class Sprite : public Object {
public:
    Sprite() = default;
    Sprite(std::string spriteName, Rect pixelRect, Vector2 spritePivot = {0.5f, 0.5f}, std::string texture = {})
        : rect(pixelRect), pivot(spritePivot), textureName(std::move(texture)) {
        name = std::move(spriteName);
    }

    /// The region in texture pixels.
    Rect rect;
    /// Fraction of the rectangle at the sprite's origin.
    Vector2 pivot{0.5f, 0.5f};
    std::string textureName;
    /// Pixels per world unit (UI images use 100 per canvas unit).
    float pixelsPerUnit = 100.0f;
    /// Left, bottom, right, top borders in pixels for sliced drawing.
    Vector4 border;
    /// Optional pixels behind the sprite; not owned.
    Ref<Texture2D> texture;
};

}  // namespace Engine
