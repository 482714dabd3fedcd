/*
 * Copies the configured alpha threshold to the Image on the same object once at start, so changing
 * the field afterwards does not reach the image.
 */
#include "framework/helpers/ImageClickThreshould.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Tavrick::Helplers {

void ImageClickThreshould::Start() {
    auto* image = GetComponent<Engine::Image>();
    if (!image) {
        Engine::Debug::LogError("ImageClickThreshould: no Image on " + gameObject()->name, this);
        return;
    }
    image->alphaHitTestMinimumThreshold = alphaHitTestMinimumThreshold;
}

}  // namespace Tavrick::Helplers
