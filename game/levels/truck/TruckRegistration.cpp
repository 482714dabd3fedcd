/*
 * Registers prefab builders under resource paths and assembles the truck in code from one tuning
 * record. BuildFireTruck adds the physics first, then the child objects, camera, gears, horn and
 * needles, and last the controller that refers to them. The camera's event mask and the layer of
 * the gear handle and horn come from the same tuning field, which lets the pointer reach both.
 * RegisterTruck supplies the marker material and spray prefab that the build looks up by path, so
 * it belongs before the first build.
 */
#include "game/levels/truck/TruckRegistration.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/physics/ArcadeVehicleController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/truck/FireTruckControllerV2.h"
#include "game/levels/truck/FireTruckGearsController.h"
#include "game/levels/truck/FireTruckTuning.h"
#include "game/levels/truck/FiretruckSignlal.h"
#include "game/levels/truck/Speedometer.h"
#include "game/levels/upgrades/UpgradePanel.h"

namespace Tavrick::Game::Levels {

TAVRICK_ASSET_RECORD_JSON(FireTruckTuning)

namespace {

constexpr const char* kWaterParticlePath = "Truck/WaterParticle";
constexpr const char* kGearMarkerMaterialPath = "Truck/GearMarker";

// The position is local to `parent`; leaving it out puts the child at the parent's origin.
Engine::GameObject* Child(const char* name, Engine::Transform* parent, Engine::Vector3 at = {}) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

// Makes an empty object whose local position and angles serve as a camera target; the camera
// controller keeps the returned transform.
Engine::Transform* View(const char* name, Engine::Transform* parent, const TruckView& view) {
    Engine::GameObject* go = Child(name, parent, view.position);
    go->transform()->SetLocalEulerAngles(view.euler);
    return go->transform();
}

// Markers are offset in x alone, so the three gears lie on one line through the gear object's
// origin.
Engine::Renderer* Marker(const char* name, Engine::Transform* parent, float x) {
    auto* marker = Child(name, parent, {x, 0, 0})->AddComponent<Engine::MeshRenderer>();
    // Each marker colours its own copy of the shared material.
    marker->SetSharedMaterial(Engine::Resources::TryLoad<Engine::Material>(kGearMarkerMaterialPath));
    return marker;
}

void BuildWaterParticle(Engine::GameObject& root) { root.name = "WaterParticle"; }

}  // namespace

void BuildFireTruck(Engine::GameObject& root) {
    static const FireTruckTuning defaults;
    const FireTruckTuning* loaded = Engine::Resources::TryLoad<FireTruckTuning>(FireTruckTuning::Path);
    // A failed load falls back to the whole default record; loaded and default fields are not
    // mixed here.
    const FireTruckTuning& t = loaded ? *loaded : defaults;
    Engine::Transform* truck = root.transform();
    root.name = "FireTruck";

    auto* body = root.AddComponent<Engine::Rigidbody>();
    body->SetMass(t.mass);
    // The centre of mass lies a third of the body height below the root's origin: a height of 3
    // gives y = -1.
    body->SetCenterOfMass({0, -t.bodySize.y / 3, 0});
    // An arcade truck stays on its wheels.
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotationX | Engine::RigidbodyConstraints::FreezeRotationZ);
    auto* box = root.AddComponent<Engine::BoxCollider>();
    box->SetSize(t.bodySize);
    // Raising the box by half its height puts its underside at the root's origin: a height of 3
    // spans y from 0 to 3.
    box->SetCenter({0, t.bodySize.y / 2, 0});
    auto* vehicle = root.AddComponent<Engine::ArcadeVehicleController>();
    vehicle->settings.topSpeed = t.topSpeed;
    vehicle->settings.acceleration = t.acceleration;
    vehicle->settings.brakeDeceleration = t.brakeDeceleration;
    vehicle->settings.handbrakeDeceleration = t.handbrakeDeceleration;
    vehicle->settings.steerRate = t.steerRate;
    vehicle->settings.fullSteerSpeed = t.fullSteerSpeed;
    vehicle->settings.lateralGrip = t.lateralGrip;
    vehicle->settings.idleRPM = t.idleRPM;
    vehicle->settings.maxRPM = t.maxRPM;

    Engine::GameObject* custom = Child("CustomTruck", truck);
    Engine::GameObject* real = Child("RealTruck", truck);
    Engine::GameObject* hands = Child("Hands", truck);
    // Sits at the top edge of the body box on its +z face, as the box reaches half its length
    // either way from the origin.
    Engine::GameObject* spray = Child("WaterParticle", truck, {0, t.bodySize.y, t.bodySize.z / 2});

    Engine::Transform* front = View("FrontView", truck, t.frontView);
    Engine::Transform* cabin = View("CabinView", truck, t.cabinView);
    Engine::Transform* gearsView = View("GearsView", truck, t.gearsView);
    Engine::Transform* back = View("BackView", truck, t.backView);

    // Only the position is taken from the front view here; its angles stay on the `FrontView`
    // target.
    Engine::GameObject* cameraGo = Child("TruckCamera", truck, t.frontView.position);
    cameraGo->AddComponent<Engine::Camera>();
    // The mask admits a single layer: layer 8 gives 1 << 8 = 256. The `& 31` keeps the shift count
    // within the width of an int, since a negative or larger count is undefined behaviour.
    cameraGo->AddComponent<Engine::PhysicsRaycaster>()->eventMask = 1 << (t.cabControlsLayer & 31);
    auto* camera = cameraGo->AddComponent<CameraController>();
    camera->_frontSnapTarget = front;
    camera->_cabinSnapTarget = cabin;
    camera->_gearsHandleBackTarget = gearsView;
    camera->_backSnapTarget = back;

    Engine::GameObject* gearsGo = Child("Gears", truck, t.gearsPosition);
    auto* gears = gearsGo->AddComponent<FireTruckGearsController>();
    gears->_dragSpeed = t.dragSpeed;
    gears->_gearShiftValue = t.gearShiftValue;
    gears->_gearsTutorUI = Child("GearsHint", gearsGo->transform());
    gears->_parkingGear = Marker("Parking", gearsGo->transform(), t.parkingX);
    gears->_neutralGear = Marker("Neutral", gearsGo->transform(), t.neutralX);
    gears->_driveGear = Marker("Drive", gearsGo->transform(), t.driveX);
    // The handle starts one shift value below the parking marker in x: a marker at 0.5 with a
    // shift of 0.2 puts it at 0.3.
    Engine::GameObject* handle = Child("Handle", gearsGo->transform(), {t.parkingX - t.gearShiftValue, 0, 0});
    handle->tag = FireTruckGearsController::HandleTag;
    // Must stay the layer selected by the camera's event mask, or the raycaster passes over the
    // handle; the same holds for the horn below.
    handle->layer = t.cabControlsLayer;
    auto* handleCollider = handle->AddComponent<Engine::BoxCollider>();
    handleCollider->SetSize(t.handleSize);
    handleCollider->SetIsTrigger(true);  // pointer events only; the cab's body does the colliding
    gears->_gearsHandle = handle->transform();

    Engine::GameObject* hornGo = Child("Horn", truck, t.hornPosition);
    hornGo->layer = t.cabControlsLayer;
    auto* horn = hornGo->AddComponent<FiretruckSignlal>();
    horn->_pushForce = t.hornPushForce;
    horn->_signalTutorUI = Child("HornHint", hornGo->transform());
    horn->_source = hornGo->AddComponent<Engine::AudioSource>();
    hornGo->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);

    // Both needles hang under `RealTruck`, so they show and hide with that model and not with
    // `CustomTruck`.
    auto* rpm = Child("RpmNeedle", real->transform())->AddComponent<Speedometer>();
    rpm->type = SpeedometerType::RPM;
    rpm->_startAngle = t.rpmStartAngle;
    rpm->_maxAngle = t.rpmMaxAngle;
    auto* kmh = Child("KmhNeedle", real->transform())->AddComponent<Speedometer>();
    kmh->type = SpeedometerType::KMH;
    kmh->_startAngle = t.kmhStartAngle;
    kmh->_maxAngle = t.kmhMaxAngle;

    // Added after its parts because the fields below take pointers to them.
    auto* controller = root.AddComponent<FireTruckControllerV2>();
    controller->_stuckDetectDelay = t.stuckDetectDelay;
    controller->_slowDownSteerToZeroSpeed = t.slowDownSteerToZeroSpeed;
    controller->_autoBrakesSpeed = t.autoBrakesSpeed;
    controller->_controller = static_cast<Engine::IVehicleController*>(vehicle);
    controller->cameraController = camera;
    controller->CrushMask = t.crushMask;
    controller->gearsHandleController = gears;
    controller->_hands = hands;
    controller->_signal = horn;
    controller->_realTruck = real;
    controller->_customTruck = custom;
    controller->WaterParticle = spray;
    // Resolved while the truck is being built, so the spray prefab must be registered by then and
    // not merely by the time water is needed.
    controller->WaterParticlePrefab = Engine::Resources::TryLoad<Engine::Prefab>(kWaterParticlePath);
}

void RegisterTruck() {
    // A material already present under the path is kept, so a supplied asset wins over the blank
    // one and a repeated call does not replace it.
    if (!Engine::Resources::TryLoad<Engine::Material>(kGearMarkerMaterialPath))
        Engine::Resources::Register(kGearMarkerMaterialPath, std::make_unique<Engine::Material>());
    Engine::Resources::RegisterPrefab(kWaterParticlePath, BuildWaterParticle);
    Engine::Resources::RegisterPrefab("Truck/FireTruck", BuildFireTruck);
    Engine::Resources::RegisterPrefab("Levels/UpgradePanel", BuildUpgradePanel);
}

}  // namespace Tavrick::Game::Levels
