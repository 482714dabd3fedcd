#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/contracts/IPromoManager.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Promo {

/// The countdown of a timed promotion: the translated prefix, a blank and the whole remaining
/// hours with minutes and seconds ("26:05:03"), refreshed once a second; "" once over.
class PromoTimerText : public UI::UniversalText {
public:
    void Init(const std::string& id);
    void UpdateText();

    Engine::Ref<IPromoManager> _promoManager;
    Engine::Ref<Localisation::ILocalisationManager> _localisationManager;
    std::string promoID;
    /// Localisation key of the prefix.
    std::string textTag;

    /// The remaining time as the countdown writes it ("26:05:03"); "" at or below zero.
    static std::string FormatRemaining(Engine::TimeSpan remaining);

protected:
    void Start() override;
    void Update() override;

private:
    const PromoConfig* _promoConfig = nullptr;
    float _updateTimer = 0.0f;
    std::string _bakedString;
    std::string _timerString;
};

}  // namespace Tavrick::Promo
