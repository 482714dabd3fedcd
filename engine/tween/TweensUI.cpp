/*
 * Builds tweens for UI properties by handing TargetTween a getter, a setter and an end value. The
 * type of the end value picks the interpolation: float, Vector2 or Color. TargetTween turns a null
 * target away before either lambda can run; after that the getter runs once, when the tween
 * starts, and the setter on its steps.
 */
#include "engine/tween/TweensUI.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tweens {

// Writes both axes at each step, so when a single-axis tween runs on the same target, the one
// stepped later wins on that axis.
Tween AnchorPos(RectTransform* target, Vector2 endValue, float duration) {
    return detail::TargetTween(
        target, [target] { return target->anchoredPosition(); },
        [target](Vector2 v) { target->SetAnchoredPosition(v); }, endValue, duration, "Tweens.AnchorPos");
}

Tween AnchorPosX(RectTransform* target, float endValue, float duration) {
    return detail::TargetTween(
        target, [target] { return target->anchoredPosition().x; },
        [target](float x) {
            // Reads the current y at each write instead of keeping the one from the start, so
            // AnchorPosX and AnchorPosY can run together on one target.
            target->SetAnchoredPosition({x, target->anchoredPosition().y});
        },
        endValue, duration, "Tweens.AnchorPosX");
}

Tween AnchorPosY(RectTransform* target, float endValue, float duration) {
    return detail::TargetTween(
        target, [target] { return target->anchoredPosition().y; },
        [target](float y) {
            target->SetAnchoredPosition({target->anchoredPosition().x, y});
        },
        endValue, duration, "Tweens.AnchorPosY");
}

Tween SizeDelta(RectTransform* target, Vector2 endValue, float duration) {
    return detail::TargetTween(
        target, [target] { return target->sizeDelta(); }, [target](Vector2 v) { target->SetSizeDelta(v); },
        endValue, duration, "Tweens.SizeDelta");
}

Tween Fade(Graphic* target, float endValue, float duration) {
    // Only the alpha moves, so a colour set meanwhile keeps its red, green and blue.
    return detail::TargetTween(
        target, [target] { return target->color().a; },
        [target](float a) {
            Engine::Color c = target->color();
            c.a = a;
            target->SetColor(c);
        },
        endValue, duration, "Tweens.Fade");
}

// Alpha is a plain field on this type, so the lambdas read and assign it directly.
Tween Fade(CanvasGroup* target, float endValue, float duration) {
    return detail::TargetTween(
        target, [target] { return target->alpha; }, [target](float a) { target->alpha = a; }, endValue,
        duration, "Tweens.Fade");
}

Tween FillAmount(Image* target, float endValue, float duration) {
    return detail::TargetTween(
        target, [target] { return target->fillAmount(); }, [target](float v) { target->SetFillAmount(v); },
        endValue, duration, "Tweens.FillAmount");
}

Tween Color(Graphic* target, Engine::Color endValue, float duration) {
    return detail::TargetTween(
        target, [target] { return target->color(); }, [target](Engine::Color c) { target->SetColor(c); },
        endValue, duration, "Tweens.Color");
}

}  // namespace Engine::Tweens
