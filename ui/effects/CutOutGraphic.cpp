/*
 * Draws a graphic with a rectangular hole by replacing the base quad with four bands around the
 * child "Mask". Update compares the mask's position and size with the last seen values and marks
 * the vertices dirty on a change, which leads to OnPopulateMesh building the bands anew. The
 * raycast filter tests the same mask, so the visible hole and the touchable hole move together.
 */
#include "ui/effects/CutOutGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace Tavrick::Components {

// Looks through direct children only and keeps the first match. While nothing usable is found the
// cache stays empty, so the next call searches again and a mask added later is picked up.
Engine::RectTransform* CutOutGraphic::Mask() const {
    if (!_mask)
        for (const auto& child : gameObject()->Children())
            if (child->name == "Mask") {
                _mask = dynamic_cast<Engine::RectTransform*>(child->transform());
                break;
            }
    return _mask.Get();
}

void CutOutGraphic::Awake() {
    Graphic::Awake();
    if (auto* rect = rectTransform()) {
        // Anchors at opposite corners with a zero size delta stretch the rect over its whole
        // parent.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetLocalScale({1, 1, 1});
        rect->SetLocalPosition({0, 0, 0});
    }
    if (auto* mask = Mask()) {
        // Recording the present state keeps the first Update from rebuilding the mesh without a
        // change.
        lastPos = mask->localPosition();
        lastSize = {mask->sizeDelta().x, mask->sizeDelta().y, 0};
    }
}

void CutOutGraphic::Update() {
    auto* mask = Mask();
    if (!mask) return;
    // One of the two per frame; a change of both completes on the next frame.
    if (mask->localPosition() != lastPos) {
        lastPos = mask->localPosition();
        SetVerticesDirty();
    } else if (mask->sizeDelta().x != lastSize.x || mask->sizeDelta().y != lastSize.y) {
        lastSize = {mask->sizeDelta().x, mask->sizeDelta().y, 0};
        SetVerticesDirty();
    }
}

void CutOutGraphic::OnPopulateMesh(Engine::VertexHelper& vh) {
    Graphic::OnPopulateMesh(vh);
    auto* mask = Mask();
    // Without a mask, or with fewer than four base vertices, the base mesh stays as it is: a shade
    // with no hole.
    if (!mask || vh.currentVertCount() < 4) return;
    Engine::UIVertex corner[4];
    // The corners must be copied out before vh.Clear() discards them.
    for (int i = 0; i < 4; ++i) vh.PopulateUIVertex(corner[i], i);  // bottom-left, top-left, top-right, bottom-right
    Engine::Rect r = rectTransform()->rect();
    Engine::Rect hole = mask->rect();
    Engine::Vector3 at = mask->localPosition();
    // Hole edges in this graphic's local space: a mask at x 100 whose rect runs from -50 to 50
    // gives 50 to 150. The mask's scale and rotation do not enter.
    float x0 = at.x + hole.xMin(), x1 = at.x + hole.xMax();
    float y0 = at.y + hole.yMin(), y1 = at.y + hole.yMax();
    float top = r.yMax(), bottom = r.yMin();
    Engine::Color c = color();
    auto inner = [&](float x, float y) {
        // Interpolates the uv over the full rect, so a texture runs on across the bands; a
        // zero-sized rect yields 0 instead of a division by zero.
        Engine::Vector2 uv{r.width > 0 ? (x - r.xMin()) / r.width : 0, r.height > 0 ? (y - r.yMin()) / r.height : 0};
        vh.AddVert({x, y, 0}, c, uv);
    };
    vh.Clear();
    vh.AddVert(corner[0].position, c, corner[0].uv0);  // 0
    vh.AddVert(corner[1].position, c, corner[1].uv0);  // 1
    inner(x0, top);                                    // 2
    inner(x1, top);                                    // 3
    vh.AddVert(corner[2].position, c, corner[2].uv0);  // 4
    vh.AddVert(corner[3].position, c, corner[3].uv0);  // 5
    inner(x1, bottom);                                 // 6
    inner(x0, bottom);                                 // 7
    inner(x0, y0);                                     // 8
    inner(x0, y1);                                     // 9
    inner(x1, y1);                                     // 10
    inner(x1, y0);                                     // 11
    // Two triangles per band, in the order left, above the hole, right, below the hole. The side
    // bands span the full height, and the triangles wind clockwise. The indices depend on the
    // order of the AddVert calls above.
    const int triangles[8][3] = {{0, 1, 2}, {2, 7, 0}, {9, 2, 3}, {3, 10, 9}, {6, 3, 4}, {4, 5, 6}, {7, 8, 11}, {11, 6, 7}};
    for (const auto& t : triangles) vh.AddTriangle(t[0], t[1], t[2]);
}

// Points inside the mask are refused, so the shade does not take them; without a mask the whole
// shade accepts hits.
bool CutOutGraphic::IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera) const {
    auto* mask = Mask();
    return !mask || !Engine::RectTransformUtility::RectangleContainsScreenPoint(mask, screenPoint, eventCamera);
}

}  // namespace Tavrick::Components
