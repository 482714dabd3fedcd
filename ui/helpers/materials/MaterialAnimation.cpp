/*
 * Runs an endless coroutine that raises one value towards 1 and writes it to the listed properties
 * of the image's own material.
 */
#include "ui/helpers/materials/MaterialAnimation.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "ui/helpers/materials/OwnedMaterial.h"

namespace Tavrick::Components {

void MaterialAnimation::Start() { _targetMaterial = UI::OwnMaterialOf(targetImage.Get()); }

void MaterialAnimation::OnEnable() { StartCoroutine(Sweep(), "Sweep"); }

Engine::Task<void> MaterialAnimation::Sweep() {
    for (;;) {
        // The speed counts sweeps per second: 0.5 takes 2 seconds.
        _animated += Engine::Time::unscaledDeltaTime * AnimationSpeed;
        if (_animated <= 1) {
            // OnEnable comes before Start, so the material may not exist yet.
            if (_targetMaterial && targetImage)
                for (const std::string& property : MaterialProperties) _targetMaterial->SetFloat(property, _animated);
            co_await Engine::EndOfFrame();
        } else {
            // The value past 1 is not written; the properties hold their last value during the
            // pause.
            _animated = 0;
            co_await Engine::WaitForSeconds(AnimationPauseTime);
        }
    }
}

}  // namespace Tavrick::Components
