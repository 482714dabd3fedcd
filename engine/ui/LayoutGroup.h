#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace Engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

/// Base of the components that place their active children; the children are anchored to the
/// top-left corner and positioned by the group on every layout pass.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }

    RectTransform* rectTransform() const;
    /// The children placed by the last pass.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void CollectChildren();
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float totalMinSize(int axis) const { return axis == 0 ? totalMin_.x : totalMin_.y; }
    float totalPreferredSize(int axis) const { return axis == 0 ? totalPreferred_.x : totalPreferred_.y; }
    float totalFlexibleSize(int axis) const { return axis == 0 ? totalFlexible_.x : totalFlexible_.y; }
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scale = 1.0f);
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scale);

    std::vector<RectTransform*> rectChildren_;

private:
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
};

/// Places the children in one row or one column with `spacing` between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    /// Spare space goes to the children (their flexible size at least 1).
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    /// The group sets the children's size, not only their position.
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

/// Places the children in a grid of `cellSize` cells.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    /// Columns (fixed column count) or rows (fixed row count); at least 1.
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);
};

/// Sizes its own rectangle to the minimum or preferred size of what is on its object (a text,
/// an image, a layout group).
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
};

}  // namespace Engine
