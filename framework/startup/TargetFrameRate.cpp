/*
 * Applies a frame-rate target on enable and restores nothing when disabled.
 */
#include "framework/startup/TargetFrameRate.h"

#include "engine/core/Application.h"

namespace Tavrick {

void TargetFrameRate::OnEnable() {
    if (!Engine::Application::isEditor() || inEditor) Engine::Application::targetFrameRate = targetFrameRate;
}

}  // namespace Tavrick
