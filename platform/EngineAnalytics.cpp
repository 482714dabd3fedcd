/*
 * Gives the inline recording methods of EngineAnalytics their one shared state.
 */
#include "platform/EngineAnalytics.h"

#include "platform/StandIn.h"

namespace Platform {

EngineAnalytics::State& EngineAnalytics::state() { return StandInState<State>(); }

}  // namespace Platform
