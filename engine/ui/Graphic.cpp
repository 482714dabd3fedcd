/*
 * Gives a UI element its colour, material, hit test and a mesh rebuilt only when needed. A colour
 * change only marks the vertices dirty; `Rebuild` later repopulates the mesh if that flag is set
 * or the rectangle changed. Enabling registers the graphic with the UI system and dirties
 * everything, and disabling removes it again.
 */
#include "engine/ui/Graphic.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

void Graphic::SetColor(Color c) {
    if (c.r == color_.r && c.g == color_.g && c.b == color_.b && c.a == color_.a) return;
    color_ = c;
    SetVerticesDirty();
}

Material* Graphic::material() const { return material_ ? material_.Get() : defaultGraphicMaterial(); }

void Graphic::SetMaterial(Material* material) {
    material_ = material;
    SetMaterialDirty();
}

Material* Graphic::defaultGraphicMaterial() { return detail::UISystem::Get().DefaultMaterial(); }

Canvas* Graphic::canvas() const {
    for (GameObject* g = gameObject(); g; g = g->parentObject())
        if (Canvas* c = g->GetComponent<Canvas>()) return c;
    return nullptr;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreGroups = false;
    for (GameObject* g = gameObject(); g; g = g->parentObject()) {
        bool stop = false;
        for (const auto& owned : g->Components()) {
            Component* c = owned.get();
            if (typeid(*c) == typeid(Canvas)) {
                // The canvas ends the walk only after this object's remaining components are
                // checked, so a group or mask beside it still counts.
                if (static_cast<Canvas*>(c)->overrideSorting) stop = true;
                continue;
            }
            if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                if (!group->enabled() || ignoreGroups) continue;
                if (!group->blocksRaycasts) return false;
                // Groups further up are skipped from here on, but filters there still apply. For
                // example, a blocking group with this flag under a parent whose `blocksRaycasts`
                // is false still lets the hit through.
                if (group->ignoreParentGroups) ignoreGroups = true;
                continue;
            }
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (!filter) continue;
            // A graphic's shape filters only itself; masks and other filters cover their children.
            if (g != gameObject() && dynamic_cast<Graphic*>(c)) continue;
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (stop) break;
    }
    return true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    detail::UISystem::Get().CrossFade(this, alpha, duration, ignoreTimeScale);
}

void Graphic::SetVerticesDirty() { verticesDirty_ = true; }
void Graphic::SetMaterialDirty() {}
void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
    SetLayoutDirty();
}

void Graphic::Rebuild() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // Comparing the rectangle catches a resize even when nothing called `SetVerticesDirty`.
    if (!verticesDirty_ && r == meshRect_) return;
    meshRect_ = r;
    // Cleared before populating, so a change that marks the vertices dirty during `OnPopulateMesh`
    // survives and causes another rebuild.
    verticesDirty_ = false;
    mesh_.Clear();
    ++rebuilds_;
    OnPopulateMesh(mesh_);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    vh.Clear();
    // Corners run bottom-left, top-left, top-right, bottom-right as 0 to 3, so the two triangles
    // below share the 0-2 diagonal and wind the same way.
    vh.AddVert({r.xMin(), r.yMin(), 0}, color_, {0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, color_, {0, 1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, color_, {1, 1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, color_, {1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::OnEnable() {
    detail::UISystem& ui = detail::UISystem::Get();
    ui.EnsureHooks();
    ui.Add(this);
    SetAllDirty();
}

void Graphic::OnDisable() {
    detail::UISystem::Get().Remove(this);
    SetLayoutDirty();
}

}  // namespace Engine
