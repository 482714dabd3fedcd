#include "monetisation/ads/AdsRegistration.h"

#include "engine/core/GameObject.h"
#include "framework/startup/FrameworkScenes.h"
#include "monetisation/ads/AdsService.h"
#include "monetisation/ads/adapters/AdsPlatformTemplates.h"

namespace Tavrick::Ads {

void RegisterAds() {
    AdsPlatformTemplates::Register();
    // Chunk 2, after the user info and the wallet: the start flow reads the session count and
    // balances.
    AddLoaderChild(2, "AdsService", [](Engine::GameObject& child) { child.AddComponent<AdsService>(); });
}

}  // namespace Tavrick::Ads
