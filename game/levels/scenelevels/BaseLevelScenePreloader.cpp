/*
 * Logs scene-load progress as a whole percentage, for loading screens that don't override this
 * step.
 */
#include "game/levels/scenelevels/BaseLevelScenePreloader.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"

namespace Tavrick::Services {

void BaseLevelScenePreloader::UpdateLoadProgress(float progress) {
    // "f0": no decimals, halves away from zero.
    const double percent = std::isfinite(progress) ? std::round(static_cast<double>(progress) * 100.0) : 0.0;
    // NaN or infinity was turned into 0 above, because neither has a defined integer conversion.
    Engine::Debug::Log("LoadScene Progress:" + std::to_string(static_cast<long long>(percent)), this);
}

}  // namespace Tavrick::Services
