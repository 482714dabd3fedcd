#pragma once

#include "engine/core/Component.h"

namespace Tavrick {

/// Marks a child of the `Loader` as the end of a chunk: the chunk waits up to `timeLimit`
/// seconds of unscaled time (0 or less: without limit) for its services to load. Services on
/// the marker's own object are never loaded.
class LoaderWait : public Engine::Behaviour {
public:
    float timeLimit = 0.0f;
    float GetTimelimit() const { return timeLimit; }
};

}  // namespace Tavrick
