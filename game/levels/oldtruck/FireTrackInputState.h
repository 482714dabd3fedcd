/*
 * Lists the states FireTrackController switches between and pairs each with its text name through
 * EnumTraits.
 */
#pragma once

#include "framework/config/EnumNames.h"

/// The old truck's input states. `BackwardGear` is never entered.
enum class FireTrackInputState {
    // Zero, so a value-initialised state is Parking.
    Parking = 0,
    StartEngine = 1,
    ForwardGear = 2,
    BackwardGear = 3,
    StartMove = 4,
    Brake = 5
};

namespace Tavrick {
template <>
struct EnumTraits<FireTrackInputState> {
    static constexpr std::string_view name = "FireTrackInputState";
    // Each enumerator has its own row here; a newly added one needs a row too, or this table holds
    // no name for it.
    static constexpr EnumMember<FireTrackInputState> members[] = {
        {FireTrackInputState::Parking, "Parking"},
        {FireTrackInputState::StartEngine, "StartEngine"},
        {FireTrackInputState::ForwardGear, "ForwardGear"},
        {FireTrackInputState::BackwardGear, "BackwardGear"},
        {FireTrackInputState::StartMove, "StartMove"},
        {FireTrackInputState::Brake, "Brake"},
    };
};
}  // namespace Tavrick
