#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "game/sublevels/tangle/TangleTypes.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Tavrick::Sublevels {

/// One hose colour: the physics tag of its links and its look.
struct RopeData {
    std::string tag;
    /// The look of this colour's hose (not stored; set by the scene's builder).
    Engine::Ref<Engine::Material> material;
    Engine::Color color = Engine::Color::white();
    RopeType type = RopeType::Empty;
    TAVRICK_RECORD(tag, type)
};

/// One rope node: its length and how many links it holds.
struct RopeSegmentData {
    float length = 1.0f;
    int segments = 5;
    TAVRICK_RECORD(length, segments)
};

/// The tuning every hose of the tangle level shares: built-in resource "TangleRopeSettings",
/// one instance for the process, loaded on first use.
class RopeSettings : public Engine::ScriptableObject {
public:
    static constexpr std::string_view Path = "TangleRopeSettings";

    Engine::PhysicMaterial ropeMaterial;
    /// The mesh every hose's skinned mesh takes (not stored).
    Engine::Ref<Engine::Mesh> sharedMesh;
    std::vector<RopeData> ropes;
    float jointSpring = 0.0f;
    float jointDamper = 10.0f;
    float jointForce = 0.0f;
    float linkMass = 1.0f;
    std::vector<RopeSegmentData> segmentsData;
    /// The share of a fast link's velocity a slow-down removes.
    float ropeSlowDownVelocity = 1.0f;

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, ropes, jointSpring, jointDamper, jointForce, linkMass, segmentsData,
                         ropeSlowDownVelocity)

    /// The held settings: "TangleRopeSettings" from the built-in resources on first use (the
    /// class defaults, with a warning, when there is none).
    static RopeSettings& Instance();
    /// Holds `asset` as the one instance; a second one while one is held is dropped (logged)
    /// and false comes back.
    static bool Adopt(RopeSettings* asset);
    static void ResetForTests();
};

}  // namespace Tavrick::Sublevels
