#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace Tavrick::Sublevels {

class OutlineObject;

/// The process-wide registry of enabled outline objects, in the order they were enabled.
class OutlineManager {
public:
    static OutlineManager& Instance();

    std::vector<Engine::Ref<OutlineObject>> objs;

    void Add(OutlineObject* obj);
    void Remove(OutlineObject* obj);
};

}  // namespace Tavrick::Sublevels
