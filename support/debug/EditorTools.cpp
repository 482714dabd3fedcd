/*
 * Removes helper objects at Start: AxisDrawer drops only its own component,
 * MainUIStatesTestController its whole object.
 */
#include "support/debug/EditorTools.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Tavrick::Debuging {

void AxisDrawer::Start() {
    if (Engine::Application::isPlaying()) Engine::Destroy(this);
}

void MainUIStatesTestController::Start() { Engine::Destroy(gameObject()); }

}  // namespace Tavrick::Debuging
