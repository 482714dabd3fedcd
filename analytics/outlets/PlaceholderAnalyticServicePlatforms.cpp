/*
 * Reports at initialisation which build symbol each vendor's outlet needs; neither method calls
 * InitComplete, so calling them again only repeats the error.
 */
#include "analytics/outlets/PlaceholderAnalyticServicePlatforms.h"

#include "engine/core/Debug.h"

namespace Tavrick::Analytics {

void AdjustAnalyticServicePlatform::TryToInit() {
    Engine::Debug::LogError("Insert SDK_ADJUST scriptable symbol in project settings", this);
}

void DeltaDNAAnalyticServicePlatform::TryToInit() {
    Engine::Debug::LogError("Insert SDK_DELTADNA scriptable symbol in project settings", this);
}

}  // namespace Tavrick::Analytics
