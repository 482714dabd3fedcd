/*
 * Holds a table of content positions, one per item, and the drag state needed to settle a scroll
 * rect on the nearest of them. A finished drag sets the target and the snapping flag, and the
 * per-frame update works on these until the content arrives. RebuildPositions has to run again
 * when the items change, because the table and the item count are refreshed nowhere else.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/EventData.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Tavrick::Game::Helpers {

// These values are the reverse of what Axis() returns (0 for horizontal, 1 for vertical), so don't
// cast one to the other.
enum class SnapScrollerOrientation : int { Vertical = 0, Horizontal = 1 };

/// Marks an item of the snap pager's content.
class PageSnapperContentItem : public Engine::Behaviour {
public:
    Engine::RectTransform* rectTransform() const;
};

/// Moves a scroll rect's content to the nearest item after a drag and pages it by arrows.
class PageSnapScroller : public Engine::Behaviour,
                         public Engine::IEndDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IBeginDragHandler {
public:
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;

    void RebuildPositions();
    void NextPage();
    void PrevPage();
    int SelectedPage() const { return _selectedPage; }
    /// Clamped to the items; jumps there.
    void SetSelectedPage(int page);
    PageSnapperContentItem* SelectedTarget() const { return _selectedTarget.Get(); }
    // The last valid index, not a count: 2 for three items and -1 when there are none.
    int MaxPages() const { return childCount - 1; }
    bool IsSnapping() const { return snapToClosest; }

    Engine::Event<> OnScrollSnapComplete;
    // Share of the remaining distance covered per second, not units per second.
    float snapSpeed = 50.0f;
    float snapThreshoold = 0.01f;
    SnapScrollerOrientation orientation = SnapScrollerOrientation::Horizontal;

protected:
    void Start() override;
    void Update() override;

private:
    int Axis() const { return orientation == SnapScrollerOrientation::Horizontal ? 0 : 1; }
    float On(Engine::Vector3 v) const { return Axis() == 0 ? v.x : v.y; }
    void SetNormalized(float value);
    void JumpTo(int page);

    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::RectTransform> content;
    bool snapToClosest = false;
    // Runs parallel to children: the same index means the same item.
    std::vector<Engine::Vector3> positions;
    int childCount = 0;
    // Content position at the latest OnDrag; OnEndDrag measures distances from it.
    Engine::Vector3 startPosition;
    Engine::Vector3 snapPosition;
    int _selectedPage = 0;
    Engine::Ref<PageSnapperContentItem> _selectedTarget;
    std::vector<Engine::Ref<PageSnapperContentItem>> children;
};

}  // namespace Tavrick::Game::Helpers
