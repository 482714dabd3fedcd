#include "engine/ui/Layout.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

// The value of the highest-priority element on the object; among equal priorities the largest.
// Elements answering below zero do not count.
float LayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& read,
                     float fallback) {
    if (!rect) return fallback;
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    for (const auto& c : rect->gameObject()->Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element) continue;
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        float v = read(*element);
        if (v < 0) continue;
        int p = element->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

template <class F>
void SafeLayoutCall(Behaviour* b, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(std::string("Layout failed: ") + e.what(), b);
    }
}

}  // namespace

float LayoutUtility::GetMinWidth(const RectTransform* rect) {
    return LayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
}
float LayoutUtility::GetPreferredWidth(const RectTransform* rect) {
    return LayoutProperty(rect, [](const ILayoutElement& e) { return std::max(e.minWidth(), e.preferredWidth()); }, 0.0f);
}
float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) {
    return LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
}
float LayoutUtility::GetMinHeight(const RectTransform* rect) {
    return LayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}
float LayoutUtility::GetPreferredHeight(const RectTransform* rect) {
    return LayoutProperty(rect, [](const ILayoutElement& e) { return std::max(e.minHeight(), e.preferredHeight()); },
                          0.0f);
}
float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) {
    return LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    detail::UISystem::Get().RunLayouts(rect);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform*) { detail::UISystem::Get().layoutDirty = true; }

namespace detail {

void UISystem::RunLayouts(RectTransform* scope) {
    if (runningLayout_) return;  // a controller that forces a rebuild inside the pass
    runningLayout_ = true;
    struct Item {
        Behaviour* behaviour;
        ILayoutController* controller;
        ILayoutElement* element;  // groups: they report sizes too
        bool self;
        int depth;
        size_t order;  // position in `layouts`: ties keep it
    };
    // Kept between passes: a pass follows every change of a text or a rectangle, often every
    // frame (a counting label), and allocates nothing once the lists have grown. A pass never
    // runs inside another (`runningLayout_`), so one pair serves.
    static std::vector<Item> up, down;
    up.clear();
    for (Behaviour* b : layouts) {
        if (!b->isActiveAndEnabled()) continue;
        if (scope && !b->transform()->IsChildOf(scope)) continue;
        auto* controller = dynamic_cast<ILayoutController*>(b);
        if (!controller) continue;
        up.push_back({b, controller, dynamic_cast<ILayoutElement*>(b),
                      dynamic_cast<ILayoutSelfController*>(b) != nullptr, Depth(b->transform()), up.size()});
    }
    down.assign(up.begin(), up.end());
    // Inputs from the deepest up (a group needs its children's sizes); rectangles from the top
    // down (a child's room comes from its parent), self-sizing before groups on one object.
    std::sort(up.begin(), up.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    });
    std::sort(down.begin(), down.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.self != b.self) return a.self;
        return a.order < b.order;
    });
    for (const Item& i : up)
        if (i.element) SafeLayoutCall(i.behaviour, [&] { i.element->CalculateLayoutInputHorizontal(); });
    for (const Item& i : down) SafeLayoutCall(i.behaviour, [&] { i.controller->SetLayoutHorizontal(); });
    for (const Item& i : up)
        if (i.element) SafeLayoutCall(i.behaviour, [&] { i.element->CalculateLayoutInputVertical(); });
    for (const Item& i : down) SafeLayoutCall(i.behaviour, [&] { i.controller->SetLayoutVertical(); });
    runningLayout_ = false;
}

}  // namespace detail
}  // namespace Engine
