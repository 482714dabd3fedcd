#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace Engine {

class RopeLink;
class Rigidbody;
class Transform;
struct RopeState;

/// One stretch of a rope: `segments` links sharing `length`.
struct RopeNode {
    float length = 1.0f;
    int segments = 5;
};

enum class RopeEnd { Start, End };

/// A rope of rigid links joined by ball joints. The links are child objects ("Link 0", ...,
/// in order from the start), each with a Rigidbody, a CapsuleCollider along its local Z axis
/// and a RopeLink; they take the rope object's tag and layer. Neighbouring links never
/// collide with each other. Either end can hang on a transform, which may move (a tween):
/// the end follows it at every fixed step.
///
/// The joints drive back toward a straight rope with `jointSpring` / `jointDamper`, limited
/// to `jointMaxForce`; a maximum force of 0 leaves them free ball joints.
///
/// The links are built when the rope wakes. After changing `nodes`, the link size or mass,
/// call Rebuild(); the joint settings are read at every step.
class Rope : public Behaviour {
public:
    Rope();
    ~Rope() override;

    std::vector<RopeNode> nodes{RopeNode{}};
    float linkMass = 1.0f;
    float linkRadius = 0.1f;
    float linkDrag = 0.0f;
    float linkAngularDrag = 0.05f;
    float jointSpring = 0.0f;
    float jointDamper = 10.0f;
    float jointMaxForce = 0.0f;
    PhysicMaterial material;

    /// Hangs an end on `target` (null detaches it).
    void Attach(RopeEnd end, Transform* target);
    void Detach(RopeEnd end) { Attach(end, nullptr); }
    Transform* attachment(RopeEnd end) const;

    /// Destroys the links and builds them again from the settings, laid out straight from
    /// the start attachment (or the rope's position) toward the end attachment (or along the
    /// rope's forward axis).
    void Rebuild();
    /// The live links in order from the start.
    std::vector<RopeLink*> links() const;
    /// Makes every link kinematic (locked in place) or dynamic again.
    void SetLinksKinematic(bool kinematic);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void SyncConstraints();
    void PreStep(float dt);
    void BodyRemoved(Rigidbody* body);
    void DropConstraints();

    std::unique_ptr<RopeState> state_;
    Ref<Transform> start_;
    Ref<Transform> end_;
};

}  // namespace Engine
