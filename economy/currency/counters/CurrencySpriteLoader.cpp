/*
 * Gives the image on its own object the sprite of the chosen currency, once, at Awake.
 */
#include "economy/currency/counters/CurrencySpriteLoader.h"

#include "economy/currency/counters/CurrencyIconsManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Tavrick::Managers::CurrencyIcons {

void CurrencySpriteLoader::Awake() {
    auto* image = gameObject()->GetComponent<Engine::Image>();
    if (!image) return;
    CurrencyIconsManager* icons = CurrencyIconsManager::Instance();
    // Without the asset or a matching entry, a sprite already on the image is cleared.
    image->SetSprite(icons ? icons->GetCurrencySprite(_currency, _bigIcon) : nullptr);
}

}  // namespace Tavrick::Managers::CurrencyIcons
