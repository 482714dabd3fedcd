/*
 * Builds the mock ad's template in code: a root with a cover image, a label and a close button,
 * wired into the MockAdsUI fields that its show code uses.
 */
#include "monetisation/ads/mock/MockRegistration.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/mock/MockAdsService.h"
#include "monetisation/ads/mock/MockAdsUI.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Ads::Mock {

void RegisterMockAds() {
    UI::RegisterUiPrefab(MockAdsService::kMockAdsUIPath, [](Engine::GameObject& root) {
        auto* mock = root.AddComponent<MockAdsUI>();
        root.AddComponent<Engine::Image>();  // the full-screen cover

        Engine::GameObject* label = UI::UiChild("Label", root.transform(), {600, 100});
        label->AddComponent<Engine::Text>();
        mock->_label = label->AddComponent<UI::UniversalText>();

        Engine::GameObject* close = UI::UiChild("CloseButton", root.transform(), {120, 120});
        close->AddComponent<Engine::Image>();
        // Without this reference ShowRoutine has no button to reveal, and the ad would stay up
        // until something destroys it.
        mock->_closeButton = close->AddComponent<Engine::Button>();
    });
}

}  // namespace Tavrick::Ads::Mock
