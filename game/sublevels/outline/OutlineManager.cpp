#include "game/sublevels/outline/OutlineManager.h"

#include <algorithm>

#include "game/sublevels/outline/OutlineObject.h"

namespace Tavrick::Sublevels {

OutlineManager& OutlineManager::Instance() {
    static OutlineManager instance;
    return instance;
}

void OutlineManager::Add(OutlineObject* obj) {
    if (!obj) return;
    for (const auto& o : objs)
        if (o.Get() == obj) return;
    objs.emplace_back(obj);
}

void OutlineManager::Remove(OutlineObject* obj) {
    // Dead entries go too, so the registry never holds objects that are gone.
    std::erase_if(objs, [obj](const Engine::Ref<OutlineObject>& o) { return !o.Get() || o.Get() == obj; });
}

}  // namespace Tavrick::Sublevels
