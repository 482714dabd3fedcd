/*
 * Tweens a material's main colour through TargetTween; `Engine::Color` is spelled out because
 * `Color` here names the function.
 */
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {

Tween Color(Material* target, Engine::Color endValue, float duration) {
    return detail::TargetTween(
        target, [target] { return target->color(); }, [target](Engine::Color c) { target->SetColor(c); },
        endValue, duration, "Tweens.Color");
}

}  // namespace Engine::Tweens
