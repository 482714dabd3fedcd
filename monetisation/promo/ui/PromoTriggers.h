#pragma once

#include "engine/core/Component.h"
#include "framework/config/Constants.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/contracts/IPromoManager.h"
#include "framework/services/InjectService.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick::Promo {

/// Reports its placement to the scheduler on click.
class PromoPlaceButton : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
    void SetPlace(PLACE newPlace) { place = newPlace; }

    Engine::Ref<IPromoManager> promoManager;
    PLACE place = PLACE::Loading;

protected:
    void OnEnable() override;
};

/// Reports its placement each time it is enabled.
class PromoPlaceOnEnable : public Engine::Behaviour, public Injectable {
public:
    InjectService<IPromoManager> _promoManager{this};
    PLACE place = PLACE::Loading;

protected:
    void OnEnable() override;
};

/// Reports its placement after `_seconds` of unscaled time without a key or a touch; the timer
/// stands still while a popup or an advertisement shows.
class PromoPlaceWithoutActions : public Engine::Behaviour, public Injectable {
public:
    InjectService<IPromoManager> _promoManager{this};
    InjectService<IPopupsManager> _popupsManager{this};
    InjectService<Ads::IAdsManager> _adsManager{this};
    PLACE _place = PLACE::Loading;
    float _seconds = 60.0f;

    float Timer() const { return _timer; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _timer = 0.0f;
};

}  // namespace Tavrick::Promo
