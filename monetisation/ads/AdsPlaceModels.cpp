#include "monetisation/ads/AdsPlaceModels.h"

#include "engine/core/Time.h"
#include "framework/config/ConstantsConvert.h"

namespace Tavrick::Ads {

PLACE PlaceName::Resolve(const std::string& name) const {
    if (_place && _convertedName == name) return *_place;
    if (auto place = EnumFromName<PLACE>(name, true)) {
        // Only exact member spellings (any case) are kept; the rest go through the converter,
        // which trims and warns.
        _convertedName = name;
        _place = place;
        return *place;
    }
    _place.reset();
    return ConstantsConvert::StringToPlace(name);
}

void AdsPlaceInterstitialModel::UpdateNextIntervalDelayTime() {
    _intervalEndTime = static_cast<float>(Engine::Time::unscaledTime) + IntervalSeconds;
}

bool AdsPlaceInterstitialModel::CheckIntervalDelay() const {
    return static_cast<float>(Engine::Time::unscaledTime) >= _intervalEndTime;
}

}  // namespace Tavrick::Ads
