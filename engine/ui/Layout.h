#pragma once

namespace Engine {

class RectTransform;

/// Something that reports the size it would like inside a layout: texts, images and layout
/// groups. The horizontal inputs are calculated before the vertical ones, children first.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return 0.0f; }
    /// Share of spare width; 0 takes none, -1 means not reported.
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    /// Among several elements on one object the highest priority answers.
    virtual int layoutPriority() const { return 0; }
};

/// Something that sets rectangles: layout groups (their children) and size fitters (their own
/// rectangle). Set top-down, horizontal before vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller that sizes its own rectangle; it runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

/// The sizes an object reports to a layout, from the highest-priority element on it.
class LayoutUtility {
public:
    static float GetMinWidth(const RectTransform* rect);
    static float GetPreferredWidth(const RectTransform* rect);
    static float GetFlexibleWidth(const RectTransform* rect);
    static float GetMinHeight(const RectTransform* rect);
    static float GetPreferredHeight(const RectTransform* rect);
    static float GetFlexibleHeight(const RectTransform* rect);
    /// Axis 0 horizontal, 1 vertical.
    static float GetMinSize(const RectTransform* rect, int axis) { return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect); }
    static float GetPreferredSize(const RectTransform* rect, int axis) {
        return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
    }
    static float GetFlexibleSize(const RectTransform* rect, int axis) {
        return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
    }
};

/// Layouts rebuild by themselves before each draw when anything under a canvas changed; code
/// that needs the result in the same frame forces it.
class LayoutRebuilder {
public:
    /// Calculates and applies every layout at and below `rect` now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    /// Asks for a layout pass before the next draw.
    static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace Engine
