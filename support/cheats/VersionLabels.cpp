/*
 * Writes version strings into text labels at Start. Each label looks for the text on its own
 * object and does nothing when there is none.
 */
#include "support/cheats/VersionLabels.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/Facebook.h"

namespace Tavrick::UI {

void BuildNumberLabel::Start() {
    if (auto* text = GetComponent<Engine::Text>()) text->SetText("build ver." + Engine::Application::version());
}

void FBVersionLabel::Start() {
    if (auto* text = GetComponent<Engine::Text>()) text->SetText("FB SDK ver." + Platform::FacebookSdkVersion::Build());
}

}  // namespace Tavrick::UI
