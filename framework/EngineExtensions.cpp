/*
 * Measures bounds and changes object hierarchies. The two destroy functions walk a copied list of
 * direct children and skip the excluded ones, while SetLayerRecursively reaches the whole subtree.
 */
#include "framework/EngineExtensions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
// Compares addresses and never dereferences the entries, so a null in the list does no harm.
bool Excluded(std::span<Engine::GameObject* const> exludeList, const Engine::GameObject* go) {
    return std::find(exludeList.begin(), exludeList.end(), go) != exludeList.end();
}

// The children as they stand now: destroying may change the live list.
std::vector<Engine::GameObject*> ChildrenOf(const Engine::Transform& holder) {
    std::vector<Engine::GameObject*> children;
    for (const auto& child : holder.gameObject()->Children()) children.push_back(child.get());
    return children;
}
}  // namespace

// Takes the sizes with their sign, unlike Height and Width: sizes 2, 5 and -7 give 5, not 7.
float EngineExtensions::GetMaxAxisSize(const Engine::Bounds& bounds) {
    const Engine::Vector3 size = bounds.size();
    return std::max({size.x, size.y, size.z});
}

float EngineExtensions::Height(const Engine::Bounds& bounds) { return std::fabs(bounds.size().y); }

float EngineExtensions::Width(const Engine::Bounds& bounds) { return std::fabs(bounds.size().x); }

// The list is compared with direct children only; naming a deeper object does not spare the child
// above it.
void EngineExtensions::DestroyChildren(Engine::Transform* holder, std::span<Engine::GameObject* const> exludeList) {
    if (!holder) return;
    for (Engine::GameObject* child : ChildrenOf(*holder))
        if (!Excluded(exludeList, child)) Engine::Destroy(child);
}

void EngineExtensions::DestroyChildrenImmediate(Engine::Transform* holder,
                                                std::span<Engine::GameObject* const> exludeList) {
    if (!holder) return;
    for (Engine::GameObject* child : ChildrenOf(*holder))
        if (!Excluded(exludeList, child)) Engine::DestroyImmediate(child);
}

// Sets the object itself first, then each child's subtree; a null object changes nothing.
void EngineExtensions::SetLayerRecursively(Engine::GameObject* go, int layer) {
    if (!go) return;
    go->layer = layer;
    for (const auto& child : go->Children()) SetLayerRecursively(child.get(), layer);
}
