/*
 * Scrolls through the evenly spaced normalized positions once to record where the content sits for
 * each item, then uses that table to settle on the nearest item after a drag. Start finds the
 * scroll rect and its content before the table is built. OnDrag keeps the latest content position,
 * OnEndDrag picks the target from it, and Update eases towards that target until it is within the
 * threshold. The arrows skip the easing and set the normalized position directly.
 */
#include "ui/lists/PageSnapScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Tavrick::Game::Helpers {

Engine::RectTransform* PageSnapperContentItem::rectTransform() const {
    return dynamic_cast<Engine::RectTransform*>(transform());
}

void PageSnapScroller::Start() {
    scrollRect = GetComponent<Engine::ScrollRect>();
    if (scrollRect) content = scrollRect->content;
    RebuildPositions();
}

void PageSnapScroller::SetNormalized(float value) {
    auto* scroll = scrollRect.Get();
    if (!scroll) return;
    if (Axis() == 0) scroll->SetHorizontalNormalizedPosition(value);
    else scroll->SetVerticalNormalizedPosition(value);
}

void PageSnapScroller::RebuildPositions() {
    auto* c = content.Get();
    if (!c) return;
    children.clear();
    for (auto* item : c->gameObject()->GetComponentsInChildren<PageSnapperContentItem>()) children.emplace_back(item);
    childCount = static_cast<int>(children.size());
    positions.clear();
    if (childCount == 0) return;
    _selectedTarget = children.front();
    _selectedPage = 0;
    for (int i = 0; i < childCount; ++i) {
        // Three items are measured at 0, 0.5 and 1; a single item uses 0, which avoids dividing by
        // zero.
        SetNormalized(childCount > 1 ? static_cast<float>(i) / static_cast<float>(childCount - 1) : 0.0f);
        positions.push_back(c->localPosition());
    }
    // Measuring left the content at the last item, so it goes back to match _selectedPage.
    SetNormalized(0);
    OnScrollSnapComplete.Invoke();
}

void PageSnapScroller::OnBeginDrag(Engine::PointerEventData&) { snapToClosest = false; }

void PageSnapScroller::OnDrag(Engine::PointerEventData&) {
    snapToClosest = false;
    if (auto* c = content.Get()) startPosition = c->localPosition();
}

void PageSnapScroller::OnEndDrag(Engine::PointerEventData&) {
    if (positions.empty()) return;
    size_t best = 0;
    float bestDistance = std::fabs(On(positions[0]) - On(startPosition));
    for (size_t i = 1; i < positions.size(); ++i) {
        float d = std::fabs(On(positions[i]) - On(startPosition));
        if (d < bestDistance) {  // a tie keeps the lower index
            best = i;
            bestDistance = d;
        }
    }
    _selectedPage = static_cast<int>(best);
    if (best < children.size()) _selectedTarget = children[best];
    snapPosition = positions[best];
    snapToClosest = true;
}

void PageSnapScroller::Update() {
    if (!snapToClosest) return;
    auto* c = content.Get();
    if (!c) {
        snapToClosest = false;
        return;
    }
    // A long frame would carry the content past the item: the step never exceeds what is left.
    float factor = std::min(1.0f, Engine::Time::deltaTime * snapSpeed);
    // At the default speed of 50, a 0.016 s frame covers 80% of the remaining distance, and a
    // frame of 0.02 s or more lands on the target.
    Engine::Vector3 position = c->localPosition();
    c->SetLocalPosition(position + (snapPosition - position) * factor);
    // A factor below 1 only ever approaches the target, so the end is a distance test and not an
    // equality test.
    if (std::fabs(On(snapPosition) - On(c->localPosition())) <= snapThreshoold) {
        snapToClosest = false;
        OnScrollSnapComplete.Invoke();
    }
}

void PageSnapScroller::JumpTo(int page) {
    // The inner max keeps the upper bound at 0 with no items, since std::clamp requires it not to
    // be below the lower one.
    _selectedPage = std::clamp(page, 0, std::max(0, childCount - 1));
    SetNormalized(childCount > 1 ? static_cast<float>(_selectedPage) / static_cast<float>(childCount - 1) : 0.0f);
    OnScrollSnapComplete.Invoke();
}

void PageSnapScroller::NextPage() {
    // Stops a running snap, or Update would pull the content back to the old target.
    snapToClosest = false;
    JumpTo(_selectedPage + 1);
}

void PageSnapScroller::PrevPage() {
    snapToClosest = false;
    JumpTo(_selectedPage - 1);
}

void PageSnapScroller::SetSelectedPage(int page) { JumpTo(page); }

}  // namespace Tavrick::Game::Helpers
