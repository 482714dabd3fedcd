#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fwd.h"

namespace Tavrick::Utils {

class TagChildsFinder {
public:
    /// The result of the last search; replaced by a new list at each search.
    static inline std::vector<Engine::GameObject*> list;

    /// Every descendant of `_parent` (not `_parent` itself) tagged `_tag`, in depth-first
    /// pre-order: a child comes before its own descendants.
    static std::vector<Engine::GameObject*> Find(const Engine::GameObject* _parent, std::string_view _tag);
};

}  // namespace Tavrick::Utils
