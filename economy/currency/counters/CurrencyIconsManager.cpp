/*
 * Looks up a currency's sprite in a list asset that is loaded on first use and then shared through
 * one cached reference.
 */
#include "economy/currency/counters/CurrencyIconsManager.h"

#include "engine/core/Json.h"
#include "engine/ui/Sprite.h"

namespace Tavrick::Managers::CurrencyIcons {

TAVRICK_ASSET_RECORD_JSON(CurrencyIconsManager)

namespace {
Engine::Ref<CurrencyIconsManager>& Cached() {
    static Engine::Ref<CurrencyIconsManager> instance;
    return instance;
}
}  // namespace

CurrencyIconsManager* CurrencyIconsManager::Instance() {
    // A failed load leaves the reference empty, so the next call tries again.
    if (!Cached()) Cached() = Engine::Resources::Load<CurrencyIconsManager>(RESOURCE_PATH);
    return Cached().Get();
}

Engine::Sprite* CurrencyIconsManager::GetCurrencySprite(CURRENCY currency, bool bigIcon) const {
    for (const CurrencySprite& entry : _currencyIcons) {
        if (entry._currency != currency) continue;
        // The sizes do not stand in for each other: a big icon with only the small sprite set is
        // loaded from the big path.
        if (Engine::Sprite* set = bigIcon ? entry.bigSprite.Get() : entry.smallSprite.Get()) return set;
        // Loaded at every call: the asset keeps only what the editor set.
        return Engine::Resources::Load<Engine::Sprite>(bigIcon ? entry._resourceIconBigPath : entry._resourceIconPath);
    }
    return nullptr;
}

}  // namespace Tavrick::Managers::CurrencyIcons
