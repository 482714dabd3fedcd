/*
 * Computes sizes and positions for child rectangles in rows, columns and grids, and fits a
 * rectangle to its own content. Enabled components register with `UISystem`, whose pass runs four
 * steps: horizontal inputs, horizontal placement, vertical inputs, vertical placement. The groups
 * gather their children in the first step and reuse that list in the later ones, so the steps
 * depend on this order. Vertical work may also need widths already set, as in the flexible grid.
 * Axis 0 is horizontal and 1 vertical throughout, and child positions are measured from the
 * top-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

// --- LayoutGroup --------------------------------------------------------------------------------

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::OnEnable() {
    detail::UISystem& ui = detail::UISystem::Get();
    ui.EnsureHooks();
    ui.AddLayout(this);
}

void LayoutGroup::OnDisable() { detail::UISystem::Get().RemoveLayout(this); }

// Runs in the horizontal input step; the later steps read the same list. Inactive children and
// those without a RectTransform are left out, so they take neither room nor spacing.
void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    for (const auto& child : gameObject()->Children()) {
        if (!child->activeInHierarchy()) continue;
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rectChildren_.push_back(rt);
    }
}

// Reads the alignment as a 3 by 3 table: the remainder picks the column and the quotient the row,
// each giving 0, 0.5 or 1. Value 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    RectTransform* rt = rectTransform();
    float available = rt ? Get(rt->rect().size(), axis) : 0.0f;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    SetAxis(totalMin_, axis, totalMin);
    SetAxis(totalPreferred_, axis, totalPreferred);
    SetAxis(totalFlexible_, axis, totalFlexible);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scale) {
    if (!rect) return;
    SetChildAlongAxis(rect, axis, pos, Get(rect->sizeDelta(), axis), scale);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scale) {
    if (!rect) return;
    // With both anchors on the parent's top-left corner, the size delta is the size itself and the
    // anchored position is the pivot's offset from that corner.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    Vector2 sd = rect->sizeDelta();
    SetAxis(sd, axis, size);
    rect->SetSizeDelta(sd);
    Vector2 ap = rect->anchoredPosition();
    // The anchored position refers to the pivot, not the edge: pos 10, size 40, pivot 0.5 and
    // scale 1 give x = 30, or y = -30 because y points up.
    float pivot = Get(rect->pivot(), axis);
    // Positions run right from the left edge and down from the top edge.
    SetAxis(ap, axis, axis == 0 ? pos + size * pivot * scale : -pos - size * (1.0f - pivot) * scale);
    rect->SetAnchoredPosition(ap);
}

// --- HorizontalOrVerticalLayoutGroup ------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled reports its current size as both minimum and preferred.
    // Forced expansion can still give it a larger cell, in which it is then aligned.
    if (!controlSize) {
        min = Get(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when the axis runs across the stacking direction: axis 1 of a horizontal group, axis 0
    // of a vertical one. There the largest child decides the total; along the stack the sizes add
    // up.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float s = useScale ? (axis == 0 ? child->localScale().x : child->localScale().y) : 1.0f;
        min *= s;
        preferred *= s;
        flexible *= s;
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added one spacing, but there is one gap fewer than children: padding 20, spacing
    // 5 and children of 30 and 50 give 20 + 35 + 55 - 5 = 105. Without children only the padding
    // remains.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Relies on the totals `CalcAlongAxis` stored for this axis and measures the children again. Both
// must treat control, scale and expansion alike, or the shares handed out here no longer add up to
// the rectangle.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* own = rectTransform();
    if (!own) return;
    float size = Get(own->rect().size(), axis);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    int count = static_cast<int>(rectChildren_.size());
    auto childAt = [&](int i) { return rectChildren_[reverseArrangement ? count - 1 - i : i]; };

    if (alongOtherAxis) {
        float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform* child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float s = useScale ? (axis == 0 ? child->localScale().x : child->localScale().y) : 1.0f;
            // The child takes the inner size within its own limits: with 80 inside a size of 100,
            // minimum 20 and preferred 50 it gets 50, but 80 if it is flexible. A minimum above
            // the inner size wins, and the child overflows.
            float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required * s);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, s);
            } else {
                float offsetInCell = (required - Get(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, s);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    float surplus = size - totalPreferredSize(axis);
    // Spare room has one of two uses: with no flexibility the whole block shifts by the alignment,
    // otherwise the children divide it. Size 300, preferred 200 and total flexibility 2 give 50
    // for each unit of flexibility.
    if (surplus > 0) {
        if (totalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, totalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (totalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / totalFlexibleSize(axis);
    }
    // Between the two totals the children grow together: size 150 with minimum 100 and preferred
    // 200 gives 0.5, so each child gets halfway between its own sizes. Below the minimum it stays
    // 0 and the children overflow. Equal totals skip the division, which would be by zero.
    float minMaxLerp = 0.0f;
    if (totalMinSize(axis) != totalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
    for (int i = 0; i < count; ++i) {
        RectTransform* child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float s = useScale ? (axis == 0 ? child->localScale().x : child->localScale().y) : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, s);
        } else {
            float offsetInCell = (childSize - Get(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell, s);
        }
        // `childSize` is unscaled, so the step to the next child applies the scale, as the totals
        // did.
        pos += childSize * s + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// --- GridLayoutGroup ----------------------------------------------------------------------------

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    int count = static_cast<int>(rectChildren_.size());
    int constraintN = std::max(1, constraintCount);
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintN;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up: 7 cells in 3 rows need 3 columns. Taking off 0.001 keeps a quotient that
        // should be whole from gaining an extra column through rounding.
        minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(constraintN) - 0.001f));
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 cells give ceil(3.16) = 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding.horizontal());
    // The spacing after the last column is taken off again. A flexibility of -1 is not counted by
    // `LayoutUtility`, so the grid claims no share of spare width.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren_.size());
    int constraintN = std::max(1, constraintCount);
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(constraintN) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintN;
    } else {
        // Needs the width that horizontal placement has settled, so it must not run earlier. With
        // width 320, no padding, cells of 100 and spacing 10, floor(330.001 / 110) gives 3
        // columns, so 7 cells need 3 rows.
        RectTransform* rt = rectTransform();
        float width = rt ? rt->rect().width : 0.0f;
        int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    float minSpace = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical pass.
        for (RectTransform* child : rectChildren_) {
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // An empty grid must leave here: the clamps below use `count` as the upper bound, and
    // `std::clamp` is undefined when that is below the lower bound of 1.
    if (count == 0) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Vector2 size = rt->rect().size();
    int constraintN = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    auto fit = [](float space, float pad, float cell, float gap) {
        // A step of zero or less cannot be divided by and sets no limit on the cells, so the
        // result is the largest int, which the clamps below cut to the children present.
        if (cell + gap <= 0) return std::numeric_limits<int>::max();
        return std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintN;
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintN;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX = fit(size.x, static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellCountY = fit(size.y, static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    // `cellsPerMainAxis` is how many cells are filled before wrapping; `actualX` and `actualY` are
    // the extent used for alignment and mirroring. A fixed count can reserve lines that stay
    // empty: 4 children in 3 fixed columns, filled vertically, make 2 rows and occupy 2 columns,
    // yet the block is aligned as 3 columns wide.
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, count);
        actualY = constraint == Constraint::FixedRowCount
                      ? std::min(cellCountY, count)
                      : std::clamp(cellCountY, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = constraint == Constraint::FixedColumnCount
                      ? std::min(cellCountX, count)
                      : std::clamp(cellCountX, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the block, not within the cells that would fit: with `actualX` 3, column
        // 0 becomes 2. The alignment offset in `start` therefore stays valid for any corner.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(rectChildren_[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x, 1.0f);
        SetChildAlongAxis(rectChildren_[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y, 1.0f);
    }
}

// --- ContentSizeFitter --------------------------------------------------------------------------

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

// Measures the object as a parent layout would, from the elements on it, then writes the result to
// the same rectangle. An unconstrained axis is left untouched.
void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::OnEnable() {
    detail::UISystem& ui = detail::UISystem::Get();
    ui.EnsureHooks();
    ui.AddLayout(this);
}

void ContentSizeFitter::OnDisable() { detail::UISystem::Get().RemoveLayout(this); }

}  // namespace Engine
