/*
 * Keeps a rectangle's anchored values and its transform's local position in step, and maps screen
 * points onto rectangles. Changes to anchors, size or pivot derive a new size and local position
 * and notify child rectangles where needed; moves made on the transform itself arrive in
 * OnLocalChanged, which derives the anchored position instead. The applying_ flag tells these two
 * directions apart. Syncing with the parent is lazy, so code that reads parent-dependent values
 * goes through EnsureSynced first. The screen tests cast a ray, meet it with the rectangle's plane
 * and compare in local space.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// --- sync with the parent ----------------------------------------------------------------------

void RectTransform::EnsureSynced() const {
    // On first use the anchored position is kept and the local position follows it; after a change
    // of parent the roles are reversed.
    if (!synced_ || parent() != syncedParent_) Resync(!synced_);
}

void RectTransform::Resync(bool keepAnchored) const {
    const Transform* p = parent();
    syncedParent_ = p;
    parentRect_ = dynamic_cast<const RectTransform*>(p);
    // ComputeSize reads the parent's stored size directly, so the parent has to be in step before
    // it runs.
    if (parentRect_) parentRect_->EnsureSynced();
    synced_ = true;
    Vector2 oldSize = size_;
    size_ = ComputeSize();
    if (keepAnchored) {
        ApplyLocalPosition();
    } else {
        Vector3 lp = localPosition();
        Vector2 ref = AnchorReference();
        anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
    }
    // Children measure from this rectangle's corner, which for a fixed pivot depends on the size
    // alone, so an equal size needs no notice.
    if (!Same(oldSize, size_)) NotifyChildren();
    detail::UISystem::Get().Changed();
}

// Point in the parent's local space from which the anchored position is measured. For a parent 200
// wide with pivot 0.5, anchors 0 and 0.5 and an own pivot of 0.5 give the fraction 0.25, so x is
// -100 + 50 = -50.
Vector2 RectTransform::AnchorReference() const {
    if (!parentRect_) return {};
    Rect pr = parentRect_->rect();
    Vector2 a = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return pr.min() + Mul(pr.size(), a);
}

// Equal anchors cancel the parent's share and leave sizeDelta as the size. Anchors 0 and 1 in a
// parent 200 wide with a delta of -20 give 180.
Vector2 RectTransform::ComputeSize() const {
    Vector2 parentSize = parentRect_ ? parentRect_->size_ : Vector2{};
    return Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::ApplyLocalPosition() const {
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    Vector3 want{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z};
    if (want.x == lp.x && want.y == lp.y) return;
    // The local position is derived state here; the cast keeps the accessors const.
    auto* self = const_cast<RectTransform*>(this);
    // While the flag is set, OnLocalChanged leaves anchoredPosition_ alone, so the requested value
    // is not replaced by one recomputed from the local position.
    self->applying_ = true;
    self->SetLocalPosition(want);
    self->applying_ = false;
}

void RectTransform::NotifyChildren() const {
    for (const auto& child : gameObject()->Children())
        if (auto* rt = dynamic_cast<const RectTransform*>(child->transform())) rt->ParentRectChanged();
}

void RectTransform::ParentRectChanged() const {
    // Not yet synced: it reads the parent when first used.
    if (!synced_ || parent() != syncedParent_) return;
    Vector2 oldSize = size_;
    size_ = ComputeSize();
    ApplyLocalPosition();
    // The walk down ends at a rectangle whose size stays the same, such as one with equal anchors:
    // it may move, but its children keep their local positions.
    if (!Same(oldSize, size_)) {
        NotifyChildren();
        detail::UISystem::Get().Changed();
    }
}

void RectTransform::Recalculate(bool childrenAffected) {
    Vector2 oldSize = size_;
    size_ = ComputeSize();
    ApplyLocalPosition();
    if (childrenAffected || !Same(oldSize, size_)) NotifyChildren();
    detail::UISystem::Get().Changed();
}

void RectTransform::OnLocalChanged() {
    detail::UISystem::Get().Changed();
    if (applying_) return;
    if (!synced_ || parent() != syncedParent_) {
        // Moved to another parent (or first placed): the local position is what stays.
        Resync(false);
        return;
    }
    Vector3 lp = localPosition();
    Vector2 ref = AnchorReference();
    anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
}

// --- properties ---------------------------------------------------------------------------------

Vector2 RectTransform::anchorMin() const { return anchorMin_; }
Vector2 RectTransform::anchorMax() const { return anchorMax_; }
Vector2 RectTransform::sizeDelta() const { return sizeDelta_; }
Vector2 RectTransform::pivot() const { return pivot_; }

Vector2 RectTransform::anchoredPosition() const {
    EnsureSynced();
    return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    EnsureSynced();
    return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z};
}

// The sync settles a pending change of parent with the old anchors; after that the anchored
// position is held and the rectangle moves with the new anchor.
void RectTransform::SetAnchorMin(Vector2 value) {
    EnsureSynced();
    if (Same(value, anchorMin_)) return;
    anchorMin_ = value;
    Recalculate(false);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    EnsureSynced();
    if (Same(value, anchorMax_)) return;
    anchorMax_ = value;
    Recalculate(false);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    EnsureSynced();
    if (Same(value, anchoredPosition_)) return;
    anchoredPosition_ = value;
    ApplyLocalPosition();
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    EnsureSynced();
    anchoredPosition_ = {value.x, value.y};
    // ApplyLocalPosition keeps the old z, so x, y and z are written here in one step under the
    // same flag.
    Vector2 ref = AnchorReference();
    Vector3 want{ref.x + value.x, ref.y + value.y, value.z};
    Vector3 lp = localPosition();
    if (want.x == lp.x && want.y == lp.y && want.z == lp.z) return;
    applying_ = true;
    SetLocalPosition(want);
    applying_ = false;
}

void RectTransform::SetSizeDelta(Vector2 value) {
    EnsureSynced();
    if (Same(value, sizeDelta_)) return;
    sizeDelta_ = value;
    Recalculate(false);
}

void RectTransform::SetPivot(Vector2 value) {
    EnsureSynced();
    if (Same(value, pivot_)) return;
    pivot_ = value;
    // The children hang on the rectangle's corner, which moves with the pivot.
    Recalculate(true);
}

Vector2 RectTransform::offsetMin() const {
    EnsureSynced();
    return anchoredPosition_ - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    EnsureSynced();
    return anchoredPosition_ + Mul(sizeDelta_, Vector2{1.0f - pivot_.x, 1.0f - pivot_.y});
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    if (Same(offset, Vector2{})) return;
    // The size gives up what the lower-left corner moves, and the pivot takes its share so the
    // opposite corner stays. With a delta of 100, pivot 0.5 and position 30 the offsets are -20
    // and 80; setting the minimum to 0 gives delta 80 and position 40, and the maximum is still
    // 80.
    sizeDelta_ -= offset;
    anchoredPosition_ += Mul(offset, Vector2{1.0f - pivot_.x, 1.0f - pivot_.y});
    Recalculate(false);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    if (Same(offset, Vector2{})) return;
    sizeDelta_ += offset;
    anchoredPosition_ += Mul(offset, pivot_);
    Recalculate(false);
}

Rect RectTransform::rect() const {
    EnsureSynced();
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = TransformPoint(c);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    EnsureSynced();
    int i = static_cast<int>(axis);
    Vector2 parentSize = parentRect_ ? parentRect_->size_ : Vector2{};
    Vector2 sd = sizeDelta_;
    // Solves ComputeSize for the delta: a size of 150 across a span of 200 needs -50.
    float span = i == 0 ? parentSize.x * (anchorMax_.x - anchorMin_.x) : parentSize.y * (anchorMax_.y - anchorMin_.y);
    (i == 0 ? sd.x : sd.y) = size - span;
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    EnsureSynced();
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition_;
    (axis == 0 ? amin.x : amin.y) = anchor;
    (axis == 0 ? amax.x : amax.y) = anchor;
    (axis == 0 ? sd.x : sd.y) = size;
    float piv = axis == 0 ? pivot_.x : pivot_.y;
    // For the right edge with inset 10, size 50 and pivot 0.5 this is -10 - 25 = -35, so the
    // rectangle covers -60 to -10 measured from that edge.
    float pos = end ? -inset - size * (1.0f - piv) : inset + size * piv;
    (axis == 0 ? ap.x : ap.y) = pos;
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
    anchoredPosition_ = ap;
    Recalculate(false);
}

bool RectTransform::Contains(Vector2 screenPoint, const Camera* camera) const {
    return RectTransformUtility::RectangleContainsScreenPoint(this, screenPoint, camera);
}

// --- utility ------------------------------------------------------------------------------------

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    return Ray({screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward());
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    worldPoint = {};
    if (!rect) return false;
    Ray ray = ScreenPointToRay(camera, screenPoint);
    Plane plane(rect->rotation() * Vector3::back(), rect->position());
    float enter = 0;
    // Either side of the plane counts: an overlay ray may start past a canvas drawn at depth.
    float vdot = Vector3::Dot(ray.direction, plane.normal);
    if (std::fabs(vdot) < 1e-8f) return false;
    // Ray parameter where the plane equation becomes zero. An overlay ray from z -100 meets an
    // unrotated rectangle at z 0 after 100 units, and one at z -150 at -50, which the next line
    // rejects only when there is a camera.
    enter = (-Vector3::Dot(ray.origin, plane.normal) - plane.distance) / vdot;
    if (camera && enter < 0) return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = {};
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    // The point lies in the rectangle's plane, so its local z carries nothing and is dropped.
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace Engine
