#pragma once

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Task.h"

namespace Platform {

/// The process-wide state of a stand-in, back to its defaults at every engine reset, so each
/// test starts with a fresh vendor.
template <class T>
T& StandInState() {
    static T state;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::OnReset([] { state = T{}; });
    }
    return state;
}

/// A vendor event of a stand-in, emptied of its handlers at every engine reset (an event cannot
/// be replaced by a fresh one). `Tag` tells apart events of the same type.
template <class Tag, class E>
E& StandInEvent() {
    static E event;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::OnReset([] { event.UnsubscribeAll(); });
    }
    return event;
}

/// Runs `answer` as a vendor callback `frames` frames later on the main thread (0: at once,
/// inside the caller; negative: never). An engine reset drops pending answers.
inline void AnswerLater(int frames, std::function<void()> answer) {
    if (frames < 0) return;
    if (frames == 0) {
        answer();
        return;
    }
    Engine::RunTask([](int n, std::function<void()> fn) -> Engine::Task<void> {
        for (int i = 0; i < n; ++i) co_await Engine::NextFrame();
        fn();
    }(frames, std::move(answer)));
}

}  // namespace Platform
