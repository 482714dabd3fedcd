#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class Camera;
class Canvas;
class Material;
class RectTransform;

/// A UI part that can say whether a screen point may hit it: canvas groups, masks, images with
/// an alpha threshold, custom shapes. Filters on a graphic's parents apply to it as well, except
/// graphics, which filter only themselves.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

/// Base of every visible UI element: a colour, a material, a mesh made from its rectangle, and
/// whether pointer rays may hit it. A graphic is hit-tested while it is active and enabled
/// under an enabled canvas.
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c);
    /// Whether pointer rays may hit it.
    bool raycastTarget = true;

    /// The material it renders with: the one set, or the shared default UI material. Not owned.
    Material* material() const;
    void SetMaterial(Material* material);
    static Material* defaultGraphicMaterial();

    /// The nearest canvas above (or on) it; null outside a canvas.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;

    /// Whether the filters on it and its parents let a screen point through (inside the
    /// rectangle is tested by the caller): canvas groups that do not block rays, masks the point
    /// lies outside, and the graphic's own filter refuse it. Stops at a nested canvas that
    /// overrides sorting.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    /// Fades the alpha the graphic is drawn with (apart from its colour) to `alpha` over
    /// `duration` seconds, in unscaled time when asked.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    float canvasRendererAlpha() const { return rendererAlpha_; }

    /// Marks the mesh for a rebuild before the next draw.
    void SetVerticesDirty();
    void SetMaterialDirty();
    void SetLayoutDirty();
    void SetAllDirty();
    /// Rebuilds the mesh now when it is dirty.
    void Rebuild();
    const VertexHelper& mesh() const { return mesh_; }
    /// How many times the mesh was rebuilt, for tests.
    int meshRebuildCount() const { return rebuilds_; }

    /// Subclasses that override these call them: they register the graphic for hit tests.
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Fills the mesh: by default one quad over the rectangle in the graphic's colour, corners
    /// bottom-left, top-left, top-right, bottom-right with uvs (0,0), (0,1), (1,1), (1,0).
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    Color color_ = Color::white();
    Ref<Material> material_;
    float rendererAlpha_ = 1.0f;
    VertexHelper mesh_;
    Rect meshRect_;
    bool verticesDirty_ = true;
    int rebuilds_ = 0;

public:
    // Toolkit internals: the cross-fade runner and the registry of live graphics.
    void SetRendererAlpha(float a) { rendererAlpha_ = a; }
    int registryIndex_ = -1;
};

}  // namespace Engine
