#pragma once

#include "framework/config/Constants.h"
#include "framework/config/EnumNames.h"

namespace Tavrick::Wrappers {

/// How an advertisement asked for through the ad wrapper went (`UknownState` is spelled so).
enum class AdsShowState : int {
    Empty = 0,
    Started = 1,
    Canceled = 2,
    Complete = 3,
    Closed = 4,
    Error = 5,
    Disabled = 6,
    UknownState = 7,
};

/// What every `ShowAds` callback receives.
struct AdsCallbackResult {
    PLACE Place = PLACE::Loading;
    /// True when a rewarded advertisement completed or an interstitial closed.
    bool Result = false;
    AdsShowState State = AdsShowState::Empty;

    AdsCallbackResult() = default;
    AdsCallbackResult(AdsShowState state, bool result, PLACE place)
        : Place(place), Result(result), State(state) {}
};

}  // namespace Tavrick::Wrappers

template <>
struct Tavrick::EnumTraits<Tavrick::Wrappers::AdsShowState> {
    static constexpr std::string_view name = "AdsShowState";
    static constexpr EnumMember<Tavrick::Wrappers::AdsShowState> members[] = {
        {Tavrick::Wrappers::AdsShowState::Empty, "Empty"},
        {Tavrick::Wrappers::AdsShowState::Started, "Started"},
        {Tavrick::Wrappers::AdsShowState::Canceled, "Canceled"},
        {Tavrick::Wrappers::AdsShowState::Complete, "Complete"},
        {Tavrick::Wrappers::AdsShowState::Closed, "Closed"},
        {Tavrick::Wrappers::AdsShowState::Error, "Error"},
        {Tavrick::Wrappers::AdsShowState::Disabled, "Disabled"},
        {Tavrick::Wrappers::AdsShowState::UknownState, "UknownState"},
    };
};
