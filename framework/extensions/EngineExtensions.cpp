/*
 * Measures, empties and restyles engine objects through their transforms. Both destroy functions
 * copy the child list first and then skip the excluded objects. Bounds come from colliders in
 * preference to renderers, either on one object or merged over a hierarchy. A null holder, object
 * or image is accepted: the changing functions return without effect and the measuring ones return
 * a default box.
 */
#include "framework/extensions/EngineExtensions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {
// Compares by pointer, so only the very same object is spared; an empty list spares nothing.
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

float EngineExtensions::GetMaxAxisSize(const Engine::Bounds& bounds) {
    const Engine::Vector3 size = bounds.size();
    return std::max({size.x, size.y, size.z});
}

float EngineExtensions::Height(const Engine::Bounds& bounds) {
    return std::fabs(bounds.size().y);
}

float EngineExtensions::Width(const Engine::Bounds& bounds) {
    return std::fabs(bounds.size().x);
}

void EngineExtensions::DestroyChildren(Engine::Transform* holder,
                                       std::span<Engine::GameObject* const> exludeList) {
    if (!holder) return;
    for (Engine::GameObject* child : ChildrenOf(*holder))
        if (!Excluded(exludeList, child)) Engine::Destroy(child);
    Engine::Canvas::ForceUpdateCanvases();
}

void EngineExtensions::DestroyChildrenImmediate(Engine::Transform* holder,
                                                std::span<Engine::GameObject* const> exludeList) {
    if (!holder) return;
    for (Engine::GameObject* child : ChildrenOf(*holder))
        if (!Excluded(exludeList, child)) Engine::DestroyImmediate(child);
}

void EngineExtensions::SetLayerRecursively(Engine::GameObject* go, int layer) {
    if (!go) return;
    go->layer = layer;
    // Recurses once per level of the hierarchy, so the call depth equals the depth of the tree.
    for (const auto& child : go->Children()) SetLayerRecursively(child.get(), layer);
}

Engine::Bounds EngineExtensions::GetBounds(const Engine::Transform* holder) {
    if (holder) {
        // The order matters: an object with both components reports its collider's box, even where
        // the renderer's is larger.
        if (const auto* collider = holder->GetComponent<Engine::Collider>()) return collider->bounds();
        if (const auto* renderer = holder->GetComponent<Engine::Renderer>()) return renderer->bounds();
    }
    return Engine::Bounds(Engine::Vector3(0.5f, 0.5f, 0.5f), Engine::Vector3::one());
}

Engine::Bounds EngineExtensions::GetBounds(const Engine::Transform* holder, std::string_view childName) {
    const Engine::Transform* child = holder ? holder->Find(childName) : nullptr;
    // A null holder also ends here and yields the unit box of the one-argument overload.
    return GetBounds(child ? child : holder);
}

namespace {
template <class T>
bool Enclose(const Engine::Transform& holder, Engine::Bounds& box) {
    // On false `box` is left untouched, which lets the caller try another component type on the
    // same box.
    const std::vector<T*> parts = holder.GetComponentsInChildren<T>();
    if (parts.empty()) return false;
    box = parts.front()->bounds();
    // Starts from the first part's own box: parts spanning 2 to 3 and 5 to 6 on x give 2 to 6, not
    // 0 to 6.
    for (size_t i = 1; i < parts.size(); ++i) box.Encapsulate(parts[i]->bounds());
    return true;
}
}  // namespace

Engine::Bounds EngineExtensions::GetCalculatedBounds(const Engine::Transform* holder) {
    Engine::Bounds box;
    if (!holder) return box;
    // Growing an empty box at the origin would drag the origin into every result.
    if (!Enclose<Engine::Collider>(*holder, box)) Enclose<Engine::Renderer>(*holder, box);
    return box;
}

void EngineExtensions::SetAlpha(Engine::Image* image, float alpha) {
    if (!image) return;
    // Works on a copy of the colour, so the change reaches the image only through `SetColor`.
    Engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}
