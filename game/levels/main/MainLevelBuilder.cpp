/*
 * Builds the main level in code from layout files and registers it with its key, its truck and its
 * assets. RegisterMainLevel comes first and hands the build functions to the resource system and
 * the game scene. When BuildMainLevel runs, it reads each layout and passes it to
 * BuildMainSubLevel, which assembles one inactive object tree and stores the parts that others
 * need in the MainLevel component. The small helpers at the top create the objects, colliders,
 * particles and widgets, and the layer numbers decide what the truck and the water can hit.
 */
#include "game/levels/main/MainLevelBuilder.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ParticleCollisionModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/helpers/TriggerHelper.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/fire/FireController.h"
#include "game/levels/flow/GameScene.h"
#include "game/levels/fire/FirePumpController.h"
#include "game/levels/fire/FireSpotController.h"
#include "game/levels/fire/FireSpotUI.h"
#include "game/levels/main/GetOutofRoadCarController.h"
#include "game/levels/main/LevelCheckPoints.h"
#include "game/levels/main/LevelController.h"
#include "game/levels/main/MainLevel.h"
#include "game/levels/main/MainLevelLayout.h"
#include "game/levels/main/MainLevelSettings.h"
#include "game/levels/main/NavigationSystemController.h"
#include "game/levels/main/PickUpChestRoomKey.h"
#include "game/levels/main/TrafficController.h"
#include "game/levels/main/TruckSpawn.h"
#include "game/levels/main/WayBuilder.h"
#include "game/levels/truck/TruckRegistration.h"
#include "ui/helpers/scene/EventHelpers.h"

namespace Tavrick::Game::Levels {

namespace {

constexpr const char* kKeyPrefabPath = "Levels/ChestRoomKey";
constexpr const char* kKeyAnimatorPath = "Levels/ChestRoomKeyAnimator";
// The hose reaches the spots of a fire point from the cab, and no further.
constexpr float kWaterRange = 30.0f;
constexpr float kWaterRate = 30.0f;
constexpr float kSpotRadius = 1.2f;
constexpr Engine::Vector3 kCarSize{2.0f, 1.5f, 4.0f};
constexpr Engine::Vector2 kWidgetSize{2.0f, 0.3f};

Engine::GameObject* Child(const std::string& name, Engine::Transform* parent) {
    return Engine::GameObject::Create(name, parent);
}

// Uses SetPosition rather than SetLocalPosition, so layout coordinates are not relative to the
// parent: a pump nested under the fire point still stands where the layout puts it. Only the yaw
// is applied, so the object stays upright.
void Place(Engine::Transform* t, const LayoutPose& pose) {
    t->SetPosition(pose.position);
    t->SetRotation(Engine::Quaternion::Euler({0, pose.yaw, 0}));
}

// The size goes to the collider and not to the transform's scale, so objects hung below a box,
// such as the pump under the fire point, are not stretched. The layer is set on this one object
// and not on later children.
Engine::GameObject* Box(const std::string& name, Engine::Transform* parent, const LayoutBox& box, int layer,
                        bool trigger) {
    Engine::GameObject* go = Child(name, parent);
    go->layer = layer;
    go->transform()->SetPosition(box.center);
    go->transform()->SetRotation(Engine::Quaternion::Euler({0, box.yaw, 0}));
    auto* collider = go->AddComponent<Engine::BoxCollider>();
    collider->SetSize(box.size);
    collider->SetIsTrigger(trigger);
    return go;
}

Engine::ParticleSystem* Particles(const std::string& name, Engine::Transform* parent) {
    auto* ps = Child(name, parent)->AddComponent<Engine::ParticleSystem>();
    ps->main.startLifetime = 1.0f;
    return ps;
}

// A part of a spot's widget: a small rectangle in metres that no press lands on (the widget
// only shows; taps there belong to the hose).
template <class T>
T* UiChild(const std::string& name, Engine::Transform* parent, Engine::Vector2 size) {
    // The object must be created with a RectTransform from the start, because the cast on the next
    // line is unchecked.
    Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>(name, parent);
    static_cast<Engine::RectTransform*>(go->transform())->SetSizeDelta(size);
    T* graphic = go->AddComponent<T>();
    graphic->raycastTarget = false;
    return graphic;
}

// Builds one burning spot with its collider, particles and progress widget. The index counts from
// 0 but the name from 1, so index 0 becomes "Spot_1".
void BuildSpot(const LayoutSpot& layout, int index, Engine::Transform* parent) {
    Engine::GameObject* go = Child("Spot_" + std::to_string(index + 1), parent);
    // Must be this layer: the water's collision mask in BuildFirePoint holds no other, so a spot
    // elsewhere would never be hit.
    go->layer = FireSpotLayer;
    go->transform()->SetPosition(layout.position);
    go->AddComponent<Engine::SphereCollider>()->SetRadius(kSpotRadius);
    // The flames are not assigned to a field, unlike the two smoke systems. The child takes its
    // name from the controller's own constant, so keep the two tied together.
    Particles(FireQuench::FireSpotController::DefaultFlamesChild, go->transform());
    Engine::ParticleSystem* smoke1 = Particles("Smoke_1", go->transform());
    Engine::ParticleSystem* smoke2 = Particles("Smoke_2", go->transform());

    Engine::GameObject* widget = Engine::GameObject::Create<Engine::RectTransform>("SpotUI", go->transform());
    // A local offset, so the widget hangs 2.5 above the spot wherever the layout puts it.
    widget->transform()->SetLocalPosition({0, 2.5f, 0});
    static_cast<Engine::RectTransform*>(widget->transform())->SetSizeDelta(kWidgetSize);
    widget->AddComponent<Engine::Canvas>()->renderMode = Engine::RenderMode::WorldSpace;
    auto* ui = widget->AddComponent<FireQuench::FireSpotUI>();
    ui->rectransform = static_cast<Engine::RectTransform*>(widget->transform());
    ui->_backProgress = UiChild<Engine::Image>("Back", widget->transform(), kWidgetSize);
    auto* bar = UiChild<Engine::Image>("Progress", widget->transform(), kWidgetSize);
    bar->type = Engine::Image::Type::Filled;
    ui->_progress = bar;
    ui->_completeIcon = UiChild<Engine::Image>("CompleteIcon", widget->transform(), {0.6f, 0.6f});
    ui->_wowPhrase = UiChild<Engine::Text>("WowPhrase", widget->transform(), {2.0f, 0.5f});

    auto* spot = go->AddComponent<FireQuench::FireSpotController>();
    spot->smokeParticleSystem_1 = smoke1;
    spot->smokeParticleSystem_2 = smoke2;
    spot->fireQuenchTime = layout.fireQuenchTime;
    spot->fireSize = layout.fireSize;
}

// Builds the trigger box with the pump and the spots below it, then stores the controller in
// sub.firePoint, the reference that MainLevel requires. It therefore runs for each sublevel, even
// if the layout lists no spots, in which case "Spots" is an empty holder.
void BuildFirePoint(const LayoutFire& layout, Engine::Transform* parent, MainLevel& sub) {
    Engine::GameObject* go = Box("FirePoint", parent, layout.trigger, 0, true);
    Engine::GameObject* pumpGo = Child("Pump", go->transform());
    Place(pumpGo->transform(), layout.pump);
    Engine::GameObject* cameraTarget = Child("CameraTarget", pumpGo->transform());
    Engine::GameObject* hands = Child("Hands", pumpGo->transform());
    Engine::GameObject* water = Child("Water", hands->transform());
    auto* waterPs = water->AddComponent<Engine::ParticleSystem>();
    // Keeps the water from starting by itself when the sublevel is activated.
    waterPs->main.playOnAwake = false;
    auto* hits = water->AddComponent<Engine::ParticleCollisionModule>();
    hits->range = kWaterRange;
    hits->emissionRate = kWaterRate;
    // The field is a bit mask, not a layer number: layer 9 gives 1 << 9 = 512, so blocks, barriers
    // and cars on layer 8 do not take the water's hits.
    hits->collidesWith = 1 << FireSpotLayer;
    Engine::GameObject* capsule = Child("WaterCapsule", hands->transform());
    capsule->SetActive(false);
    auto* pump = pumpGo->AddComponent<FireQuench::FirePumpController>();
    pump->handsDummy = hands->transform();
    pump->_cameraTargetPoint = cameraTarget->transform();
    pump->_waterParticle = waterPs;
    pump->_waterCapsule = capsule;

    Engine::GameObject* spots = Child("Spots", go->transform());
    for (size_t i = 0; i < layout.spots.size(); ++i) BuildSpot(layout.spots[i], static_cast<int>(i), spots->transform());
    auto* fire = go->AddComponent<FireQuench::FireController>();
    fire->_sendFireSpotQuenchedEvent = layout.sendSpotEvents;
    sub.firePoint = fire;
}

}  // namespace

MainLevel* BuildMainSubLevel(const MainLevelLayout& layout, Engine::Transform* parent) {
    Engine::GameObject* root = Child(layout.name.empty() ? std::string("SubLevel") : layout.name, parent);
    // Kept inactive until the level plays it; its parts wake then.
    root->SetActive(false);
    Engine::Transform* t = root->transform();
    auto* sub = root->AddComponent<MainLevel>();

    // Layer 0 keeps the ground out of CityCrashLayer, the layer whose contacts count as a crash
    // for the truck.
    Box("Ground", t, layout.ground, 0, false);
    Engine::GameObject* spawn = Child("Spawn", t);
    Place(spawn->transform(), layout.spawn);
    spawn->AddComponent<Core::TruckSpawn>();
    sub->fireTruckSpawnPoint = spawn->transform();

    Engine::GameObject* blocks = Child("Blocks", t);
    for (size_t i = 0; i < layout.blocks.size(); ++i)
        Box("Block_" + std::to_string(i), blocks->transform(), layout.blocks[i], CityCrashLayer, false);

    // Navigation, barriers, traffic and check points are made only if the layout lists some.
    // Otherwise the matching reference in MainLevel stays empty and its users must test it, as
    // FireTruckSignalActivated does for traffic.
    if (!layout.arrows.empty()) {
        Engine::GameObject* nav = Child("Navigation", t);
        for (size_t i = 0; i < layout.arrows.size(); ++i)
            Child("Arrow_" + std::to_string(i + 1), nav->transform())->transform()->SetPosition(layout.arrows[i]);
        sub->navigation = nav->AddComponent<NavigationSystemController>();
    }
    if (!layout.barriers.empty()) {
        Engine::GameObject* barriers = Child("Barriers", t);
        for (size_t i = 0; i < layout.barriers.size(); ++i)
            Box("Barrier_" + std::to_string(i), barriers->transform(), layout.barriers[i], CityCrashLayer, false);
        // Switched off on its own, apart from the root, so activating the sublevel does not raise
        // the barriers. Whoever needs them must activate barrierGroup.
        barriers->SetActive(false);
        sub->barrierGroup = barriers;
    }
    if (!layout.traffic.empty()) {
        Engine::GameObject* traffic = Child("Traffic", t);
        for (size_t i = 0; i < layout.traffic.size(); ++i) {
            const LayoutCar& c = layout.traffic[i];
            // The layout gives the point under the car, while a box is placed by its centre, so
            // half the height is added: at y = 0 with a height of 1.5 the centre lies at 0.75.
            // Without this the lower half would sink into the road.
            LayoutBox box{{c.position.x, c.position.y + kCarSize.y / 2, c.position.z}, kCarSize, c.yaw};
            Engine::GameObject* car = Box("Car_" + std::to_string(i), traffic->transform(), box, CityCrashLayer, false);
            car->tag = GameConstants::TrafficCarsTag;
            auto* body = car->AddComponent<Engine::Rigidbody>();
            body->SetMass(1200);
            car->AddComponent<Engine::Animator>();
            car->AddComponent<GetOutofRoadCarController>()->_steerDirection = c.steer;
        }
        sub->TrafficController = traffic->AddComponent<TrafficController>();
    }
    // Check points are triggers, so the truck drives through them. They all share one name, unlike
    // the numbered blocks and cars, so a lookup by name cannot tell them apart; they are created
    // in layout order.
    if (!layout.checkpoints.empty()) {
        Engine::GameObject* checks = Child("CheckPoints", t);
        for (size_t i = 0; i < layout.checkpoints.size(); ++i)
            Box("CheckPoint", checks->transform(), layout.checkpoints[i], 0, true)->AddComponent<Tavrick::Helpers::TriggerHelper>();
        sub->checkPoints = checks->AddComponent<FireQuench::LevelCheckPoints>();
    }
    BuildFirePoint(layout.fire, t, *sub);
    // Only marks the place for the key. No key is created here, and the slot exists in each
    // sublevel that is built.
    Engine::GameObject* slot = Child("KeySlot", t);
    Place(slot->transform(), layout.keySlot);
    sub->chestRoomKeySlot = slot->transform();
    return sub;
}

// Returns null for a refused text, so the result must be tested before use, as BuildMainLevel
// does. The error string is read only on that path.
MainLevel* BuildMainSubLevelFromText(std::string_view text, std::string_view source, Engine::Transform* parent) {
    std::string error;
    std::optional<MainLevelLayout> layout = ReadMainLevelLayout(text, &error);
    if (!layout) {
        Engine::Debug::LogError("MainLevel: layout " + std::string(source) + " refused: " + error);
        return nullptr;
    }
    return BuildMainSubLevel(*layout, parent);
}

// A refused layout is skipped and leaves no gap in _subLevels, so later ones move up: with three
// files and the second refused, the third file's sublevel sits at index 1. Code that ties an index
// to a file must allow for this.
void BuildMainLevel(Engine::GameObject& root) {
    root.name = "MainLevel";
    Engine::GameObject* wayGo = Child("Way", root.transform());
    auto* line = wayGo->AddComponent<Engine::LineRenderer>();
    auto* way = wayGo->AddComponent<WayBuilder>();
    way->Line = line;
    // The route line starts hidden; the level keeps a reference to its WayBuilder, through which
    // the object can be reached and shown.
    wayGo->SetActive(false);
    auto* level = root.AddComponent<LevelController>();
    // Authored here: the level manager counts them before the level first wakes.
    for (Engine::TextAsset* text : Engine::Resources::LoadAll<Engine::TextAsset>(MainLayoutsFolder))
        if (MainLevel* sub = BuildMainSubLevelFromText(text->text, text->name, root.transform()))
            level->_subLevels.emplace_back(sub);
    level->Way = way;
    level->_settings = Engine::Resources::Load<MainLevelSettings>(MainLevelSettings::Path);
}

void BuildChestRoomKey(Engine::GameObject& root) {
    root.name = "ChestRoomKey";
    auto* collider = root.AddComponent<Engine::SphereCollider>();
    collider->SetRadius(1.5f);
    // As a trigger the key does not block the truck, which can drive through it.
    collider->SetIsTrigger(true);
    auto* animator = root.AddComponent<Engine::Animator>();
    // Relies on RegisterMainLevel, which makes sure a controller exists under this path before it
    // registers the key prefab.
    animator->SetRuntimeAnimatorController(Engine::Resources::TryLoad<Engine::AnimatorController>(kKeyAnimatorPath));
    root.AddComponent<Game::Helpers::AnimationCompleteEventHelper>();
    auto* key = root.AddComponent<Core::PickUpChestRoomKey>();
    key->_animator = animator;
    // The same tag that RegisterMainLevel puts on the truck; if only one of them changes, the
    // truck no longer matches.
    key->_triggerTag = GameConstants::PlayerTag;
    key->_byClick = true;
}

void RegisterMainLevel() {
    // A controller already present under the path is kept, and one is built in code only if none
    // is found. This also stops a repeated call from replacing the first one.
    if (!Engine::Resources::TryLoad<Engine::AnimatorController>(kKeyAnimatorPath)) {
        auto controller = std::make_unique<Engine::AnimatorController>("ChestRoomKey");
        controller->AddBool("rotate").AddTrigger("pick_up");
        controller->AddState("Idle");
        controller->AddState("Rotate", 2.0f, true);
        // The 0.5 is the clip's length and is repeated as the time of the event below. Change both
        // together: an event set later than the end of the clip would not be reached, and the key
        // would not be handed over.
        Engine::AnimatorState& pickUp = controller->AddState("PickUp", 0.5f);
        // The clip's end hands the key over.
        if (pickUp.motion) pickUp.motion->AddEvent(0.5f, "OnAnimationComplete", Core::PickUpChestRoomKey::PickUpEventKey);
        // Leaving from any state lets the pickup start whether the key is idle or rotating. The
        // trigger name must match the one added above.
        controller->AddAnyStateTransition("PickUp").When("pick_up");
        controller->defaultState = "Idle";
        // Ownership passes to the resource system here, so the local pointer must not be used
        // after this line.
        Engine::Resources::Register(kKeyAnimatorPath, std::move(controller));
    }
    Engine::Resources::RegisterPrefab(kKeyPrefabPath, BuildChestRoomKey);
    // The same build function serves the prefab and the game scene, so a change to it reaches
    // both.
    Engine::Resources::RegisterPrefab("Levels/MainLevel", BuildMainLevel);
    // In the game scene: the level under the level manager, and the one truck it drives.
    AddGameSceneLevel("MainLevel", BuildMainLevel);
    AddGameSceneObject("FireTruck", [](Engine::GameObject& root) {
        // The tag is set on the root once the truck has been built, so it holds whatever tag the
        // build may have left there.
        BuildFireTruck(root);
        root.tag = GameConstants::PlayerTag;
    });
    // Without a settings asset no icons are registered. With one, a 64 by 64 sprite is registered
    // only for paths that do not load yet, so existing art is kept and a path listed twice is
    // registered once.
    if (const auto* settings = Engine::Resources::TryLoad<MainLevelSettings>(MainLevelSettings::Path))
        for (const std::string& path : settings->_spotFireIcons)
            if (!Engine::Resources::TryLoad<Engine::Sprite>(path))
                Engine::Resources::Register(path, std::make_unique<Engine::Sprite>(path, Engine::Rect{0, 0, 64, 64}));
}

}  // namespace Tavrick::Game::Levels
