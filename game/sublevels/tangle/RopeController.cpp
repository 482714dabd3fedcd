/*
 * Brings one hose into line with the shared settings and then acts on its links as a group. Start
 * applies the tags, materials and joint values, collects one TangleRopeLink per active link into
 * _links, and brings the hose to rest. Braking, locking and the collision test walk that list, so
 * they do nothing while it is empty. A settings update that rebuilds the rope empties the list,
 * and Start is what fills it again.
 */
#include "game/sublevels/tangle/RopeController.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"
#include "engine/physics/RopeLink.h"
#include "engine/render/Renderer.h"
#include "game/sublevels/tangle/RopeSettings.h"
#include "game/sublevels/tangle/TangleRopeLink.h"

namespace Tavrick::Sublevels {

void RopeController::Start() {
    if (!_rope) _rope = GetComponentInChildren<Engine::Rope>();
    // The node settings rebuild the links, so they go first and the links are taken after.
    UpdateRopeFromSettings();
    // A list filled beforehand is kept, unless the settings update above rebuilt the rope and
    // cleared it.
    if (_links.empty())
        if (Engine::Rope* rope = _rope.Get())
            for (Engine::RopeLink* link : rope->links()) {
                if (!link->gameObject()->activeInHierarchy()) continue;
                auto* state = link->GetComponent<TangleRopeLink>();
                // Links need not carry the state component: one that lacks it gets it here.
                if (!state) state = link->gameObject()->AddComponent<TangleRopeLink>();
                _links.emplace_back(state);
            }
    // Full stop rather than the partial brake, so the hose begins without leftover motion.
    SlowDownRope(false);
}

void RopeController::UpdateRopeFromSettings() {
    SetupTagsAndMaterials();
    RopeSettings& settings = RopeSettings::Instance();
    if (settings.sharedMesh)
        for (auto* skinned : GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
            skinned->SetSharedMesh(settings.sharedMesh.Get());
    Engine::Rope* rope = _rope.Get();
    // Tags, materials and the mesh are applied even to a hose that opts out of the shared physics
    // values.
    if (!_applyGlobalRopeSettings || !rope) return;
    rope->material = settings.ropeMaterial;
    rope->jointDamper = settings.jointDamper;
    rope->jointSpring = settings.jointSpring;
    rope->jointMaxForce = settings.jointForce;
    rope->linkMass = settings.linkMass;
    // Bodies that exist already need the mass written to them directly, besides the rope's own
    // value.
    for (Engine::RopeLink* link : rope->links())
        if (Engine::Rigidbody* rb = link->rigidbody()) rb->SetMass(settings.linkMass);
    // Settings for more nodes than the rope has apply to the nodes there are.
    const size_t count = std::min(settings.segmentsData.size(), rope->nodes.size());
    // With 6 settings and 4 nodes, count is 4: the first four apply and the last two are reported
    // and ignored.
    if (settings.segmentsData.size() > rope->nodes.size())
        Engine::Debug::LogWarning("RopeController: " + std::to_string(settings.segmentsData.size()) +
                                  " segment settings for " + std::to_string(rope->nodes.size()) +
                                  " rope nodes on " + gameObject()->name);
    bool nodesChanged = false;
    for (size_t i = 0; i < count; ++i) {
        Engine::RopeNode& node = rope->nodes[i];
        // Compared before the values are overwritten below; the rebuild runs only when a length or
        // segment count really differs.
        nodesChanged |= node.length != settings.segmentsData[i].length || node.segments != settings.segmentsData[i].segments;
        node.length = settings.segmentsData[i].length;
        node.segments = settings.segmentsData[i].segments;
    }
    if (nodesChanged) {
        rope->Rebuild();
        // The old entries refer to links from before the rebuild. The new links have not been
        // through the tag and material pass, hence the second call.
        _links.clear();
        SetupTagsAndMaterials();
    }
}

void RopeController::SetupTagsAndMaterials() {
    for (const RopeData& data : RopeSettings::Instance().ropes) {
        // A colour without an entry leaves tags and materials as they are; with two entries the
        // later one wins.
        if (data.type != _ropeType) continue;
        SetChildTags(data.tag);
        if (data.material)
            for (auto* renderer : GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
                renderer->SetSharedMaterial(data.material.Get());
    }
}

void RopeController::SetChildTags(const std::string& tag) {
    Engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->tag = tag;
    // The links sit below the rope object; they carry the hose's tag too.
    if (Engine::Rope* rope = _rope.Get()) {
        rope->gameObject()->tag = tag;
        for (Engine::RopeLink* link : rope->links()) link->gameObject()->tag = tag;
    }
}

void RopeController::SlowDownRope(bool bigVelocity) {
    const float share = RopeSettings::Instance().ropeSlowDownVelocity;
    for (const auto& ref : _links) {
        TangleRopeLink* link = ref.Get();
        Engine::Rigidbody* rb = link ? link->rigidbody() : nullptr;
        // Kinematic bodies are not driven by their velocity, so a locked hose is passed over.
        if (!rb || rb->isKinematic()) continue;
        const Engine::Vector3 v = rb->velocity();
        if (bigVelocity) {
            // Compares the squared length, which saves a square root. With a share of 0.25, (2, 0,
            // 0) has square 4 and becomes (1.5, 0, 0), while (1, 0, 0) stays unchanged.
            if (v.sqrMagnitude() > 2.0f) rb->SetVelocity(v - v * share);
        } else {
            rb->SetVelocity(Engine::Vector3::zero());
        }
    }
}

void RopeController::LockRope(bool lockValue) {
    for (const auto& ref : _links) {
        TangleRopeLink* link = ref.Get();
        if (Engine::Rigidbody* rb = link ? link->rigidbody() : nullptr) rb->SetIsKinematic(lockValue);
    }
}

bool RopeController::IsCollidingRope() const {
    // Links that are gone count as not touching, and an empty list yields false.
    return std::any_of(_links.begin(), _links.end(), [](const auto& ref) {
        const TangleRopeLink* link = ref.Get();
        return link && link->state() == CollisionState::OtherRopeCollision;
    });
}

}  // namespace Tavrick::Sublevels
