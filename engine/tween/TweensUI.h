#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tweens of the UI toolkit's elements; they follow the rules of Tweens.h.
namespace Tweens {

/// The anchored position of a UI rectangle: both axes, or one with the other left to others.
Tween AnchorPos(RectTransform* target, Vector2 endValue, float duration);
Tween AnchorPosX(RectTransform* target, float endValue, float duration);
Tween AnchorPosY(RectTransform* target, float endValue, float duration);
Tween SizeDelta(RectTransform* target, Vector2 endValue, float duration);
/// The alpha of a graphic's colour (an image, a text), keeping its red, green and blue.
Tween Fade(Graphic* target, float endValue, float duration);
Tween Fade(CanvasGroup* target, float endValue, float duration);
/// The colour of a graphic.
Tween Color(Graphic* target, Engine::Color endValue, float duration);
/// The fill amount of an image.
Tween FillAmount(Image* target, float endValue, float duration);

}  // namespace Tweens

}  // namespace Engine
