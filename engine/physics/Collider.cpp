/*
 * Turns collider settings into Bullet shapes, world-space boxes and volumes, and keeps
 * PhysicsWorld informed when those settings change. Enabling and disabling a collider register and
 * unregister it, and the registered flag in the shared ColliderState decides whether bounds and
 * the attached body can be read. The setters store a value first and then report it through
 * ShapeChanged, so whoever reads the collider from there on finds the new value. Each subclass
 * reads its sizes by absolute value, so a mirrored (negative) scale still gives a valid shape.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

namespace {

// Lower limit for half extents and radii handed to Bullet, so that a size or scale of zero still
// makes a shape with some thickness.
constexpr float kMinExtent = 1e-4f;
constexpr float kPi = Mathf::PI;

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

// Smallest axis-aligned box around the points. The first point seeds both minimum and maximum, so
// `count` must be at least 1.
Bounds FromCorners(const Vector3* points, int count) {
    Vector3 mn = points[0], mx = points[0];
    for (int i = 1; i < count; ++i) {
        mn = Vector3::Min(mn, points[i]);
        mx = Vector3::Max(mx, points[i]);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Collider

Collider::Collider() : state_(std::make_unique<ColliderState>()) {
    // The owner record leads from the physics state back to this collider; `kind` tells which of
    // its pointers applies.
    state_->owner.kind = PhysicsOwner::Kind::Collider;
    state_->owner.collider = this;
}

// Destroyed without being disabled first (never the case for components the engine destroys):
// leave quietly, a half-destroyed collider cannot be handed to exit callbacks.
Collider::~Collider() {
    PhysicsWorld::Get().Unregister(this, false);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Register(this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Unregister(this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    // The collider's pairs change kind: end them and let the next step find them anew.
    bool registered = state_->registered;
    PhysicsWorld& world = PhysicsWorld::Get();
    // The flag flips between the two calls, so the old pairs end under the old kind and
    // registration sees the new one. A collider that is not registered just stores the flag.
    if (registered) world.Unregister(this);
    isTrigger_ = trigger;
    if (registered) world.Register(this);
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    material_ = material;
    ShapeChanged();
}

// Makes no check for registration here: setters on a disabled collider reach the world too.
void Collider::ShapeChanged() {
    PhysicsWorld::Get().ColliderChanged(this);
}

// Null while unregistered, even if a Rigidbody sits above the object. Transforms are synced before
// the body is read, so the order of these two lines matters.
Rigidbody* Collider::attachedRigidbody() const {
    if (state_->registered) {
        PhysicsWorld::Get().SyncTransforms();
        return state_->body;
    }
    return nullptr;
}

// Worked out from the transform on each call, not read back from Bullet.
Bounds Collider::bounds() const {
    if (!state_->registered) return Bounds();
    return WorldBounds();
}

// ---------------------------------------------------------------------------------------------
// BoxCollider

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

// Bullet takes half extents: a size of 2 at scale -3 gives 3, and a size of 0 gives kMinExtent.
std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
    btVector3 half(std::max(std::fabs(size_.x * scale.x) * 0.5f, kMinExtent),
                   std::max(std::fabs(size_.y * scale.y) * 0.5f, kMinExtent),
                   std::max(std::fabs(size_.z * scale.z) * 0.5f, kMinExtent));
    // With a smallest half extent of 0.05 the margin becomes 0.01; from 0.2 upwards it stays at
    // 0.04.
    auto box = std::make_unique<btBoxShape>(half);
    // Bullet's margin sits inside the box; a thin box needs a thinner one.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x(), half.y(), half.z()})));
    return box;
}

Bounds BoxCollider::WorldBounds() const {
    const Transform* t = transform();
    Vector3 h = size_ * 0.5f;
    Vector3 corners[8];
    // The three low bits of `i` pick the sign on x, y and z: 5 (binary 101) is +x, -y, +z.
    // Transforming all eight corners keeps the box right under rotation.
    for (int i = 0; i < 8; ++i) {
        Vector3 local(center().x + ((i & 1) ? h.x : -h.x), center().y + ((i & 2) ? h.y : -h.y),
                      center().z + ((i & 4) ? h.z : -h.z));
        corners[i] = t->TransformPoint(local);
    }
    return FromCorners(corners, 8);
}

float BoxCollider::WorldVolume() const {
    Vector3 s = Vector3::Scale(size_, transform()->lossyScale());
    return std::fabs(s.x * s.y * s.z);
}

// ---------------------------------------------------------------------------------------------
// SphereCollider

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

namespace {
// A sphere cannot stretch, so the largest axis scale counts for all: (1, -3, 2) gives 3, and a
// radius of 0.5 becomes 1.5.
float SphereScale(Vector3 s) {
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}
}  // namespace

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
    return std::make_unique<btSphereShape>(std::max(std::fabs(radius_) * SphereScale(scale), kMinExtent));
}

Bounds SphereCollider::WorldBounds() const {
    const Transform* t = transform();
    float r = std::fabs(radius_) * SphereScale(t->lossyScale());
    return Bounds(t->TransformPoint(center()), Vector3(2 * r, 2 * r, 2 * r));
}

float SphereCollider::WorldVolume() const {
    float r = std::fabs(radius_) * SphereScale(transform()->lossyScale());
    return 4.0f / 3.0f * kPi * r * r * r;
}

// ---------------------------------------------------------------------------------------------
// CapsuleCollider

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

// Length follows the scale along the capsule's axis, thickness the larger of the other two. With
// the default sizes, direction 1 and scale (1, 2, 3), the radius is 1.5 and the half segment 2 -
// 1.5 = 0.5. A height below the diameter gives a half segment of 0, which is a sphere.
void CapsuleCollider::WorldDimensions(float& radius, float& halfSegment) const {
    Vector3 s = transform()->lossyScale();
    float along = direction_ == 0 ? std::fabs(s.x) : direction_ == 1 ? std::fabs(s.y) : std::fabs(s.z);
    float across = direction_ == 0 ? MaxAbs(s.y, s.z) : direction_ == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y);
    radius = std::max(std::fabs(radius_) * across, kMinExtent);
    halfSegment = std::max(0.0f, std::fabs(height_) * along * 0.5f - radius);
}

// Bullet's capsule height is the distance between the cap centres, without the caps, hence `2 *
// half`. The scale argument is not used; WorldDimensions reads the transform's own.
std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3) const {
    float r, half;
    WorldDimensions(r, half);
    switch (direction_) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, 2 * half);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, 2 * half);
        default:
            return std::make_unique<btCapsuleShape>(r, 2 * half);
    }
}

// Boxes the two cap centres, then grows that box by the radius on every side. The rotated axis
// needs no scale, since `half` is already in world units.
Bounds CapsuleCollider::WorldBounds() const {
    float r, half;
    WorldDimensions(r, half);
    const Transform* t = transform();
    Vector3 axis = direction_ == 0 ? Vector3::right() : direction_ == 1 ? Vector3::up() : Vector3::forward();
    Vector3 c = t->TransformPoint(center());
    Vector3 d = t->rotation() * axis * half;
    Vector3 ends[2] = {c + d, c - d};
    Bounds b = FromCorners(ends, 2);
    b.extents += Vector3(r, r, r);
    return b;
}

// Cylinder between the cap centres plus one full sphere for the two ends.
float CapsuleCollider::WorldVolume() const {
    float r, half;
    WorldDimensions(r, half);
    return kPi * r * r * (2 * half) + 4.0f / 3.0f * kPi * r * r * r;
}

}  // namespace Engine
