#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "framework/config/Constants.h"

namespace Engine {
class Sprite;
}

namespace Tavrick::Managers::CurrencyIcons {

/// The small and big sprite of one currency: set on the asset, or loaded from the built-in
/// resources at the paths when not.
class CurrencySprite {
public:
    CURRENCY Currency() const { return _currency; }
    const std::string& ResourceIconPath() const { return _resourceIconPath; }
    const std::string& ResourceIconBigPath() const { return _resourceIconBigPath; }

    CURRENCY _currency = CURRENCY::Noads;
    std::string _resourceIconBigPath;
    std::string _resourceIconPath;
    Engine::Ref<Engine::Sprite> smallSprite;
    Engine::Ref<Engine::Sprite> bigSprite;

    TAVRICK_RECORD(_currency, _resourceIconBigPath, _resourceIconPath)
};

/// The asset "CurrencyIconsManager": currencies to sprites for static images.
class CurrencyIconsManager : public Engine::ScriptableObject {
public:
    static constexpr std::string_view RESOURCE_PATH = "CurrencyIconsManager";

    /// The asset, loaded from the built-in resources at the first call (or after the cached
    /// one was destroyed); null when there is none.
    static CurrencyIconsManager* Instance();
    /// The first entry of that currency decides; none without an entry.
    Engine::Sprite* GetCurrencySprite(CURRENCY currency, bool bigIcon) const;

    bool _readMe = false;
    std::vector<CurrencySprite> _currencyIcons;

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, _readMe, _currencyIcons)
};

}  // namespace Tavrick::Managers::CurrencyIcons
