#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// Position, rotation and scale relative to a parent, and the place in the hierarchy.
/// Children are the children of the owning game object, in sibling order.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulers, bool worldSpace = false);
    void Rotate(Vector3 axis, float degrees, bool worldSpace = false);
    void LookAt(Vector3 target, Vector3 up = Vector3::up());
    void LookAt(const Transform& target) { LookAt(target.position()); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    Transform* parent() const;
    /// Moves this object under `parent` (null: a root of its scene), keeping its world pose
    /// unless `worldPositionStays` is false. Becomes the last sibling.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Child by name, or by a path of names separated by '/'; searches inactive children too.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();

    /// Bumped on any local change of this transform; lets caches notice moves cheaply.
    unsigned version() const { return version_; }
    /// Bumped on any local change of any transform: a cache over many transforms that sees the
    /// same count as last time knows none of them moved.
    static uint64_t changeCount() { return changeCount_; }

protected:
    virtual void OnLocalChanged() {}

private:
    void Changed() {
        ++version_;
        ++changeCount_;
        OnLocalChanged();
    }
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    unsigned version_ = 0;
    static inline uint64_t changeCount_ = 0;
};

}  // namespace Engine
