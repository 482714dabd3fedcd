/*
 * Writes a promotion's remaining time into a text widget. Init looks up the entry and translates
 * the prefix once; Update then calls UpdateText about once a second. The time is recomputed from
 * the end date and the clock on each refresh, so no error builds up.
 */
#include "monetisation/promo/ui/PromoTimerText.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Promo {

std::string PromoTimerText::FormatRemaining(Engine::TimeSpan remaining) {
    // Half a second left still gives "0:00:00"; the text empties only at zero ticks or fewer.
    if (remaining.ticks <= 0) return "";
    char text[48];
    // Days are folded into the hours: 2 days and 3 hours give 51.
    std::snprintf(text, sizeof text, "%lld:%02d:%02d",
                  static_cast<long long>(remaining.ticks / Engine::TimeSpan::TicksPerHour), remaining.Minutes(),
                  remaining.Seconds());
    return text;
}

void PromoTimerText::Start() {
    if (!promoID.empty()) Init(promoID);
}

void PromoTimerText::Init(const std::string& id) {
    promoID = id;
    _promoManager = ServiceLocator::Get<IPromoManager>(true);
    _promoConfig = _promoManager ? _promoManager->GetPromoConfigByID(id) : nullptr;
    if (!textTag.empty()) _localisationManager = ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    if (Localisation::ILocalisationManager* texts = _localisationManager.Get()) _bakedString = texts->GetTranslation(textTag);
}

void PromoTimerText::Update() {
    if (!_promoConfig || !_promoManager) return;
    _updateTimer -= Engine::Time::unscaledDeltaTime;
    if (_updateTimer < 0) {
        _updateTimer = 1.0f;
        UpdateText();
    }
}

void PromoTimerText::UpdateText() {
    IPromoManager* promo = _promoManager.Get();
    if (!promo || !_promoConfig) return;
    _timerString = FormatRemaining(promo->GetPromoEndDate(*_promoConfig) - Engine::Clock::Now());
    SetText(_timerString.empty() ? "" : _bakedString + " " + _timerString);
}

}  // namespace Tavrick::Promo
