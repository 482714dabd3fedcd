#pragma once

#include "engine/core/Component.h"
#include "framework/config/Constants.h"

namespace Tavrick::Managers::CurrencyIcons {

/// Puts a currency's sprite on the image of its object when created (no sprite without an
/// entry in "CurrencyIconsManager").
class CurrencySpriteLoader : public Engine::Behaviour {
public:
    CURRENCY _currency = CURRENCY::Coins;
    bool _bigIcon = false;

protected:
    void Awake() override;
};

}  // namespace Tavrick::Managers::CurrencyIcons
