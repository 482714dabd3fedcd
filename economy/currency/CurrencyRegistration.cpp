#include "economy/currency/CurrencyRegistration.h"

#include <memory>
#include <string>

#include "economy/currency/exchange/CurrencyExchangerService.h"
#include "economy/currency/exchange/ExchangeService.h"
#include "economy/currency/wallet/CurrencyService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/config/Constants.h"
#include "framework/startup/FrameworkScenes.h"
#include "ui/helpers/UiPrefabs.h"

namespace Tavrick::Economy {

namespace {

/// The icon template at `address` (an addressable and a built-in resource alike): an image of
/// the sprite at "Sprites/" + address.
void RegisterIcon(const std::string& address, float size) {
    const std::string spritePath = "Sprites/" + address;
    Engine::Resources::Register(spritePath, std::make_unique<Engine::Sprite>(address, Engine::Rect{0, 0, size, size}));
    UI::RegisterUiPrefab(address, [spritePath, size](Engine::GameObject& root) {
        auto* image = root.AddComponent<Engine::Image>();
        image->SetSprite(Engine::Resources::Load<Engine::Sprite>(spritePath));
        image->raycastTarget = false;
        static_cast<Engine::RectTransform*>(root.transform())->SetSizeDelta({size, size});
    });
}

}  // namespace

void RegisterCurrency() {
    // Icons of every game currency, whether or not the wallet's configuration shows one: a remote
    // overlay may give a currency its icon back.
    for (const auto& member : EnumMembers<CURRENCY>()) {
        if (member.value == CURRENCY::Project) continue;
        RegisterIcon("Currency/" + std::string(member.name), 64);
        RegisterIcon("CurrencyBig/" + std::string(member.name), 128);
    }
    // The wallet first in its chunk: the save service chose its storage in chunk 1, and the
    // services that observe balances while they load come after it.
    AddLoaderChild(2, "CurrencyService",
                   [](Engine::GameObject& child) { child.AddComponent<Currency::CurrencyService>(); });
    AddLoaderChild(2, "ExchangeService",
                   [](Engine::GameObject& child) { child.AddComponent<Services::ExchangeService>(); });
    AddLoaderChild(2, "CurrencyExchangerService",
                   [](Engine::GameObject& child) { child.AddComponent<Currency::CurrencyExchangerService>(); });
}

}  // namespace Tavrick::Economy
