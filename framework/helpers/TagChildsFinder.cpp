/*
 * Collects tagged descendants by recursion into a shared static list and returns a copy, so a
 * caller's result survives the next search.
 */
#include "framework/helpers/TagChildsFinder.h"

#include "engine/core/GameObject.h"

namespace Tavrick::Utils {

namespace {
// Descends into untagged children too, so a match below one is still found.
void Walk(const Engine::GameObject& parent, std::string_view tag, std::vector<Engine::GameObject*>& out) {
    for (const auto& child : parent.Children()) {
        if (child->CompareTag(tag)) out.push_back(child.get());
        Walk(*child, tag, out);
    }
}
}  // namespace

std::vector<Engine::GameObject*> TagChildsFinder::Find(const Engine::GameObject* _parent,
                                                       std::string_view _tag) {
    list = {};
    if (_parent) Walk(*_parent, _tag, list);
    return list;
}

}  // namespace Tavrick::Utils
