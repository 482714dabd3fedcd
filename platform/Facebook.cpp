#include "platform/Facebook.h"

#include "platform/StandIn.h"

namespace Platform {

FB::State& FB::state() { return StandInState<State>(); }

void FB::Init(std::function<void()> onInitComplete) {
    ++state().inits;
    AnswerLater(state().initFrames, [done = std::move(onInitComplete)] {
        state().initialized = true;
        if (done) done();
    });
}

}  // namespace Platform
