#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/contracts/IPromoManager.h"
#include "framework/services/InjectService.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick::Promo {

class PromoTimerText;

/// Opens its promotion on click and is shown only while the promotion may be shown (with
/// `CheckEmptyTime`: while its countdown runs). A timed promotion is checked once a second.
class PromoBannerButton : public UI::ButtonClickListener {
public:
    void Init(const std::string& id);
    void UpdateButton();
    void OnButtonClick() override;

    InjectService<IPromoManager> _promoManager{this};
    std::string PromoID;
    bool CheckEmptyTime = false;
    Engine::Ref<PromoTimerText> PromoTimer;
    const PromoConfig* promoConfig = nullptr;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void Update() override;

private:
    float updateTimer = 0.0f;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavrick::Promo
