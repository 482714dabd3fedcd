#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/contracts/PromoConfig.h"

namespace Engine {
class RectTransform;
}

namespace Tavrick::Promo {

/// One slot of the banner slideshow: shows the main banner of one promotion.
class BannerContainer : public Engine::Behaviour {
public:
    /// Replaces the slot's banner by the entry's `MainPromoBanner` template, initialised through
    /// its `IPromoView`. A banner still loading for an earlier call is thrown away on arrival.
    void LoadBanner(const PromoConfig& entry, int index, Engine::RectTransform* slot);

    int Index() const { return _index; }
    Engine::RectTransform* Position() const { return _position.Get(); }
    const PromoConfig* promoConfig = nullptr;

private:
    int _index = 0;
    int _generation = 0;
    Engine::Ref<Engine::RectTransform> _position;
    std::vector<Engine::Subscription> _loads;
};

}  // namespace Tavrick::Promo
