#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/ScrollRect.h"

namespace Tavrick::UI {

/// The handlers of the four drag steps of an enclosing scroll view.
struct ParentDragHandlers {
    std::vector<Engine::Ref<Engine::Component>> potential, begin, drag, end;

    void Collect(const std::vector<Engine::IInitializePotentialDragHandler*>& p,
                 const std::vector<Engine::IBeginDragHandler*>& b, const std::vector<Engine::IDragHandler*>& d,
                 const std::vector<Engine::IEndDragHandler*>& e);
    void InitializePotentialDrag(Engine::PointerEventData& data) const;
    void BeginDrag(Engine::PointerEventData& data) const;
    void Drag(Engine::PointerEventData& data) const;
    void EndDrag(Engine::PointerEventData& data) const;
};

/// A scroll rect inside another scroll view: a drag across its own scroll axis goes to the
/// nearest ancestor with drag handlers. Its drag events are raised for every drag.
class ScrollRectNested : public Engine::ScrollRect {
public:
    Engine::Event<float, float> DragEvent;
    Engine::Event<Engine::PointerEventData&> BeginDragEvent;
    Engine::Event<Engine::PointerEventData&> EndDragEvent;

    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    bool _routeToParent = false;
    ParentDragHandlers _parent;
};

/// A scroll rect that hands drags across its axes to the scroll view named by `Init`.
class NesteScrollRect : public Engine::ScrollRect {
public:
    void Init(Engine::ScrollRect* scrollRect);

    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    Engine::Ref<Engine::ScrollRect> m_parentScrollRect;
    bool m_routeToParent = false;
    ParentDragHandlers _parent;
};

}  // namespace Tavrick::UI
