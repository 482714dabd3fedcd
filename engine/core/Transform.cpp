/*
 * Keeps each transform's pose relative to its parent and works out world values on demand by
 * recursing up the parent chain, so no world pose is stored and a moved parent needs no pass over
 * its children. World setters convert into the parent's space and go through the local setters,
 * which end in Changed() to bump the counters. The hierarchy itself lives in the game objects:
 * child and root lists own the objects, and reordering or reparenting moves that ownership between
 * positions or lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Normalising here keeps rounding errors from piling up when Rotate is called again and again.
    localRotation_ = q.normalized();
    Changed();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Changed();
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parentObject();
    return p ? p->transform() : nullptr;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? (p->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    // Since rotation() is parent * local, the local part is the parent's inverse on the left of
    // the world rotation; swapping the factors would give another result.
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    // Multiplies axis by axis and ignores rotations in between, so under a turned, unevenly scaled
    // parent it only approximates the real scale.
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // The order is scale, rotate, translate, then the same in each ancestor. With scale 2, no
    // rotation and position x = 1, a local x of 2 becomes 5.
    Vector3 local = localRotation_ * Vector3::Scale(localScale_, p) + localPosition_;
    Transform* parentT = parent();
    return parentT ? parentT->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Transform* parentT = parent();
    // Undoes the ancestors first, outermost to innermost, then this transform's position, rotation
    // and scale in reverse order. An axis with scale 0 can't be inverted and yields 0.
    Vector3 inParent = parentT ? parentT->InverseTransformPoint(p) : p;
    Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 local = localRotation_ * Vector3::Scale(localScale_, v);
    Transform* p = parent();
    return p ? p->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Transform* p = parent();
    Vector3 inParent = p ? p->InverseTransformVector(v) : v;
    Vector3 r = Quaternion::Inverse(localRotation_) * inParent;
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(r.z, localScale_.z)};
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    if (worldSpace) SetPosition(position() + delta);
    else SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(Vector3 eulers, bool worldSpace) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the left turns about the world axes, on the right about the object's own
    // axes.
    if (worldSpace) SetRotation(q * rotation());
    else SetLocalRotation(localRotation_ * q);
}

void Transform::Rotate(Vector3 axis, float degrees, bool worldSpace) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (worldSpace) SetRotation(q * rotation());
    else SetLocalRotation(localRotation_ * q);
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 dir = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->Children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->Children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        Debug::LogError("Transform child out of bounds", this);
        return nullptr;
    }
    return children[index]->transform();
}

int Transform::GetSiblingIndex() const {
    auto* siblings = World::Get().SiblingsOf(gameObject());
    if (!siblings) return 0;
    for (size_t i = 0; i < siblings->size(); ++i)
        if ((*siblings)[i].get() == gameObject()) return static_cast<int>(i);
    // A result of 0 can therefore mean either the first sibling or not found.
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = World::Get().SiblingsOf(gameObject());
    if (!siblings) return;
    int current = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (index == current) return;
    auto item = std::move((*siblings)[current]);
    // The index is the final position, counted after the removal: in A, B, C, D, moving A to 2
    // leaves B, C, D and then gives B, C, A, D.
    siblings->erase(siblings->begin() + current);
    siblings->insert(siblings->begin() + index, std::move(item));
    Changed();
}

void Transform::SetAsLastSibling() {
    auto* siblings = World::Get().SiblingsOf(gameObject());
    if (siblings) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

Transform* Transform::Find(std::string_view path) const {
    const GameObject* current = gameObject();
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->Children()) {
            if (child->name == part) {
                // The first match in sibling order wins and there is no backtracking: with two
                // children named Arm, "Arm/Hand" fails if only the second has a Hand.
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves the starting object and gives null, not this transform.
    return current == gameObject() ? nullptr : current->transform();
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    World& w = World::Get();
    // An unchanged parent returns early, so the sibling order is kept too.
    if (newParent == parent()) return;
    // IsChildOf counts the transform itself, so this also rejects making an object its own parent.
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("Cannot make an object a child of its own descendant", this);
        return;
    }
    // The world pose must be read before relinking, because these getters go through the current
    // parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    auto* from = w.SiblingsOf(go);
    std::unique_ptr<GameObject> owned;
    for (auto it = from->begin(); it != from->end(); ++it) {
        if (it->get() == go) {
            // Ownership is taken out before the erase; erasing a slot that still held the object
            // would destroy it.
            owned = std::move(*it);
            from->erase(it);
            break;
        }
    }
    int sceneHandle;
    if (newParent) {
        GameObject* p = newParent->gameObject();
        go->parent_ = p;
        sceneHandle = p->sceneHandle_;
        p->children_.push_back(std::move(owned));
    } else {
        go->parent_ = nullptr;
        SceneData* scene = w.FindScene(go->sceneHandle_);
        if (!scene) scene = &w.CreationScene();
        sceneHandle = scene->handle;
        scene->roots.push_back(std::move(owned));
    }
    // Children keep the scene of their root.
    World::SetSceneOfSubtree(go, sceneHandle);

    if (worldPositionStays) {
        // From here on the setters convert against the new parent.
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // On a zero parent scale this keeps the world value instead of 0. Otherwise a world scale
        // of 6 under a parent scale of 2 gives a local 3.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    // Covers the scale written directly above, and the move itself when the local pose is kept.
    Changed();
    w.ApplyActiveChange(go);
    // Callbacks come last so they see the finished hierarchy and pose; enabled state is tested
    // after the move.
    for (auto& c : go->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled())
            GuardedCall(b, "OnTransformParentChanged", [b] { b->OnTransformParentChanged(); });
}

}  // namespace Engine
