#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/config/Constants.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/RewardData.h"

namespace Tavrick::Ads {

/// The placement a table entry's `Name` stands for: the member it names (any letter case), or
/// `Loading`, with the converter's warning at every lookup, when it names none. A name that
/// converted is kept with its text, so lookups over a table do not parse it again.
class PlaceName {
public:
    PLACE Resolve(const std::string& name) const;

private:
    mutable std::string _convertedName;
    mutable std::optional<PLACE> _place;
};

/// A rewarded placement.
struct AdsPlaceRewardedModel {
    std::string Name;
    /// Granted when the reward is earned.
    std::vector<Currency::CurrencyReward> RewardCurrency;
    /// Shown by widgets and also read as an integer.
    std::string Reward;
    /// Cool-down in minutes after a show request; 0: none.
    int MinutesInterval = 0;
    std::string CustomData;
    bool Enabled = false;

    PLACE Place() const { return _place.Resolve(Name); }

    TAVRICK_RECORD(Name, RewardCurrency, Reward, MinutesInterval, CustomData, Enabled)

private:
    PlaceName _place;
};

/// An interstitial placement with its skip counts and its own rest.
struct AdsPlaceInterstitialModel {
    std::string Name;
    std::string CustomData;
    int ClicksNeedToShow = 0;
    int ClicksNeedToShowFirstSession = 0;
    bool Enabled = false;
    /// The placement's own rest after its interstitial closed, in seconds; 0: none.
    float IntervalSeconds = 0.0f;
    bool ShowPermissionPopup = false;

    /// Unscaled seconds since start before which the placement rests; not part of the data.
    float _intervalEndTime = 0.0f;

    /// Starts the placement's rest now.
    void UpdateNextIntervalDelayTime();
    /// True once the rest has ended.
    bool CheckIntervalDelay() const;

    PLACE Place() const { return _place.Resolve(Name); }

    TAVRICK_RECORD(Name, CustomData, ClicksNeedToShow, ClicksNeedToShowFirstSession, Enabled, IntervalSeconds,
                   ShowPermissionPopup)

private:
    PlaceName _place;
};

/// A banner placement.
struct AdsPlaceBannerModel {
    std::string Name;
    BANNER_TYPE BannerType = BANNER_TYPE::BANNER;
    BANNER_POS Position = BANNER_POS::TOP;
    bool Enabled = false;
    bool DisabledOnFirstSession = false;

    PLACE Place() const { return _place.Resolve(Name); }

    TAVRICK_RECORD(Name, BannerType, Position, Enabled, DisabledOnFirstSession)

private:
    PlaceName _place;
};

}  // namespace Tavrick::Ads
