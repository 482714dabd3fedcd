#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Texture;

/// A UI graphic showing a sprite (or a plain colour without one).
class Image : public Graphic, public ICanvasRaycastFilter, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite);
    /// The sprite shown: the override when one is set, else `sprite`. Sprites are not owned.
    Sprite* overrideSprite() const { return overrideSprite_ ? overrideSprite_.Get() : sprite_.Get(); }
    /// Null clears the override.
    void SetOverrideSprite(Sprite* sprite);

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    /// Shown part of a filled image, 0..1 (clamped).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    /// A pointer hits the image only where the sprite's alpha is at least this (0 hits
    /// everywhere; above 1 nowhere). Needs the sprite's texture pixels; without them the image
    /// counts as opaque.
    float alphaHitTestMinimumThreshold = 0.0f;

    /// Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    Ref<Sprite> sprite_;
    Ref<Sprite> overrideSprite_;
    float fillAmount_ = 1.0f;
    mutable bool unreadableLogged_ = false;
};

/// A UI graphic showing a texture.
class RawImage : public Graphic {
public:
    Texture* texture() const { return texture_.Get(); }
    /// Not owned.
    void SetTexture(Texture* texture);
    /// The part of the texture shown, in normalised texture coordinates.
    Rect uvRect{0, 0, 1, 1};

private:
    Ref<Texture> texture_;
};

}  // namespace Engine
