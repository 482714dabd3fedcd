/*
 * Lets a scroll rect inside another one hand a drag to its parents when the movement runs along
 * the other axis. Both classes choose the receiver once, in OnBeginDrag, and keep it in a flag
 * that OnDrag and OnEndDrag follow, so one gesture is not split between two receivers.
 * ParentDragHandlers stores the parents' handlers and forwards each event; ScrollRectNested fills
 * it in Awake, NesteScrollRect in Init.
 */
#include "ui/lists/NestedScrollRects.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "framework/extensions/ComponentExtension.h"

namespace Tavrick::UI {

namespace {

// The handler interfaces are not components themselves, so each pointer is cross-cast to its
// component and held as a Ref. A handler that is not a component is left out.
template <class T>
void Keep(std::vector<Engine::Ref<Engine::Component>>& out, const std::vector<T*>& handlers) {
    out.clear();
    for (T* h : handlers)
        if (auto* c = dynamic_cast<Engine::Component*>(h)) out.emplace_back(c);
}

template <class T, class F>
void Send(const std::vector<Engine::Ref<Engine::Component>>& handlers, F&& call) {
    // A handler destroyed since it was collected yields null from its Ref; the cast then gives
    // null too and the handler is skipped.
    for (const auto& ref : handlers)
        if (auto* h = dynamic_cast<T*>(ref.Get())) call(*h);
}

}  // namespace

void ParentDragHandlers::Collect(const std::vector<Engine::IInitializePotentialDragHandler*>& p,
                                 const std::vector<Engine::IBeginDragHandler*>& b,
                                 const std::vector<Engine::IDragHandler*>& d,
                                 const std::vector<Engine::IEndDragHandler*>& e) {
    Keep(potential, p);
    Keep(begin, b);
    Keep(drag, d);
    Keep(end, e);
}

void ParentDragHandlers::InitializePotentialDrag(Engine::PointerEventData& data) const {
    Send<Engine::IInitializePotentialDragHandler>(potential, [&](auto& h) { h.OnInitializePotentialDrag(data); });
}
void ParentDragHandlers::BeginDrag(Engine::PointerEventData& data) const {
    Send<Engine::IBeginDragHandler>(begin, [&](auto& h) { h.OnBeginDrag(data); });
}
void ParentDragHandlers::Drag(Engine::PointerEventData& data) const {
    Send<Engine::IDragHandler>(drag, [&](auto& h) { h.OnDrag(data); });
}
void ParentDragHandlers::EndDrag(Engine::PointerEventData& data) const {
    Send<Engine::IEndDragHandler>(end, [&](auto& h) { h.OnEndDrag(data); });
}

// ---- ScrollRectNested ---------------------------------------------------------------------------

void ScrollRectNested::Awake() {
    using Ext = ComponentExtension;
    // The handlers are a snapshot taken at this moment, one list per event type, because a parent
    // may implement just some of the interfaces.
    _parent.Collect(Ext::GetComponentsInParentRecursive<Engine::IInitializePotentialDragHandler>(this),
                    Ext::GetComponentsInParentRecursive<Engine::IBeginDragHandler>(this),
                    Ext::GetComponentsInParentRecursive<Engine::IDragHandler>(this),
                    Ext::GetComponentsInParentRecursive<Engine::IEndDragHandler>(this));
    ScrollRect::Awake();
}

void ScrollRectNested::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
    // The direction of the drag is not known yet, so both the parents and this rect prepare for
    // it.
    _parent.InitializePotentialDrag(eventData);
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void ScrollRectNested::OnBeginDrag(Engine::PointerEventData& eventData) {
    float dx = std::fabs(eventData.delta.x), dy = std::fabs(eventData.delta.y);
    // A vertical list with delta (8, 3) passes the drag to the parents; with (3, 8) it scrolls
    // itself. Absolute values make left and right, or up and down, count alike, and an exact tie
    // stays here.
    if ((vertical && dx > dy) || (horizontal && dx < dy)) {
        _routeToParent = true;
        _parent.BeginDrag(eventData);
    } else {
        _routeToParent = false;
        ScrollRect::OnBeginDrag(eventData);
    }
    // Raised whichever side took the drag, as are the drag and end events, so listeners see the
    // whole gesture.
    BeginDragEvent.Invoke(eventData);
}

void ScrollRectNested::OnDrag(Engine::PointerEventData& eventData) {
    if (_routeToParent) _parent.Drag(eventData);
    else ScrollRect::OnDrag(eventData);
    DragEvent.Invoke(eventData.delta.x, eventData.delta.y);
}

void ScrollRectNested::OnEndDrag(Engine::PointerEventData& eventData) {
    if (_routeToParent) _parent.EndDrag(eventData);
    else ScrollRect::OnEndDrag(eventData);
    // Cleared after the end event is routed; clearing it earlier would leave the parents with a
    // begun drag that never ends.
    _routeToParent = false;
    EndDragEvent.Invoke(eventData);
}

// ---- NesteScrollRect ------------------------------------------------------------------------------

void NesteScrollRect::Init(Engine::ScrollRect* scrollRect) {
    m_parentScrollRect = scrollRect;
    // A null parent empties the handler lists, so nothing is forwarded to an earlier one.
    if (!scrollRect) {
        _parent = {};
        return;
    }
    Engine::GameObject* go = scrollRect->gameObject();
    _parent.Collect(go->GetComponents<Engine::IInitializePotentialDragHandler>(), go->GetComponents<Engine::IBeginDragHandler>(),
                    go->GetComponents<Engine::IDragHandler>(), go->GetComponents<Engine::IEndDragHandler>());
}

void NesteScrollRect::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
    _parent.InitializePotentialDrag(eventData);
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void NesteScrollRect::OnBeginDrag(Engine::PointerEventData& eventData) {
    float dx = std::fabs(eventData.delta.x), dy = std::fabs(eventData.delta.y);
    // Tests the axes this rect cannot scroll: one that scrolls both ways keeps every drag, and one
    // with just `vertical` set gives away delta (8, 3). Without a parent scroll rect the drag
    // stays here.
    if (m_parentScrollRect && ((!horizontal && dx > dy) || (!vertical && dx < dy))) {
        m_routeToParent = true;
        _parent.BeginDrag(eventData);
    } else {
        m_routeToParent = false;
        ScrollRect::OnBeginDrag(eventData);
    }
}

void NesteScrollRect::OnDrag(Engine::PointerEventData& eventData) {
    if (m_routeToParent) _parent.Drag(eventData);
    else ScrollRect::OnDrag(eventData);
}

void NesteScrollRect::OnEndDrag(Engine::PointerEventData& eventData) {
    if (m_routeToParent) _parent.EndDrag(eventData);
    else ScrollRect::OnEndDrag(eventData);
    // Reset once the end has gone to the side that received the begin, ready for the next gesture.
    m_routeToParent = false;
}

}  // namespace Tavrick::UI
