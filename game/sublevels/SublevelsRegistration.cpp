/*
 * Turns yard layouts into prefab builders and builds the tangle and shooter levels that play them.
 * RegisterSublevels runs first: it sanitizes the layouts, registers the yards at consecutive paths
 * and hands the level builders to the game scene. When a level is built, it gathers the yard
 * prefabs by counting up from 0 until a path is missing. The yard builders create one yard's
 * objects and wire their components together by setting fields directly.
 */
#include "game/sublevels/SublevelsRegistration.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/flow/GameScene.h"
#include "game/sublevels/SublevelLayouts.h"
#include "game/sublevels/bonus/BonusRegistration.h"
#include "game/sublevels/outline/OutlineCaster.h"
#include "game/sublevels/outline/OutlineObject.h"
#include "game/sublevels/overload/OverloadRegistration.h"
#include "game/sublevels/shooter/LevelShooter.h"
#include "game/sublevels/shooter/LevelShooterController.h"
#include "game/sublevels/shooter/ShooterBombController.h"
#include "game/sublevels/shooter/ShooterSublevel.h"
#include "game/sublevels/shooter/ShooterUIManager.h"
#include "game/sublevels/shooter/ShootingExplosionTrigger.h"
#include "game/sublevels/shooter/ShootingFireTarget.h"
#include "game/sublevels/shooter/ShootingOutlineController.h"
#include "game/sublevels/shooter/ShootingTriggerHighlight.h"
#include "game/sublevels/shooter/TrajectorySimulation.h"
#include "game/sublevels/sorter/SorterRegistration.h"
#include "game/sublevels/tangle/FireFighter.h"
#include "game/sublevels/tangle/FireHydrant.h"
#include "game/sublevels/tangle/LevelTangle.h"
#include "game/sublevels/tangle/LevelTangleController.h"
#include "game/sublevels/tangle/RopeController.h"
#include "game/sublevels/tangle/RopeDragger.h"
#include "game/sublevels/tangle/SimpleCameraController.h"
#include "game/sublevels/tangle/TangleSettings.h"
#include "ui/helpers/UiPrefabs.h"

namespace Tavrick::Sublevels {

using Engine::GameObject;
using Engine::Vector3;

namespace {

constexpr const char* kTangleFolder = "levels/tangle";
constexpr const char* kShooterFolder = "levels/shooter";
constexpr const char* kTangleSettingsPath = "Sublevels/TangleSettings";
constexpr const char* kMarkerPath = "Sublevels/MarkerPoint";
constexpr const char* kLocationPath = "Sublevels/TangleLocation";
constexpr const char* kCameraPath = "Sublevels/TangleCamera";

GameObject* Child(const std::string& name, Engine::Transform* parent, Vector3 at = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

}  // namespace

// Expects a layout that has passed Sanitize. Hydrants are built before hoses because each hose
// looks up its hydrant by index in the list filled here.
void BuildTangleYard(GameObject& root, const TangleLayout& layout) {
    auto* controller = root.AddComponent<LevelTangleController>();
    std::vector<FireHydrant*> hydrants;
    for (size_t i = 0; i < layout.hydrants.size(); ++i) {
        GameObject* h = Child("Hydrant " + std::to_string(i), root.transform(), layout.hydrants[i]);
        h->tag = std::string(GameConstants::HydrantTag);
        // A trigger: the hydrant takes the player's presses but the hoses lie past it.
        auto* box = h->AddComponent<Engine::BoxCollider>();
        box->SetSize({0.8f, 1.2f, 0.8f});
        box->SetIsTrigger(true);
        auto* hydrant = h->AddComponent<FireHydrant>();
        // The snap point sits 0.8 above the hydrant, the same offset the dragger gets below, so a
        // hose end starts at its hydrant's snap point. Change both together.
        hydrant->snapPoint = Child("SnapPoint", h->transform(), {0, 0.8f, 0})->transform();
        controller->_fireHydrants.emplace_back(hydrant);
        hydrants.push_back(hydrant);
    }
    for (const HoseLayout& hose : layout.hoses) {
        // Sanitize has limited the type to 1 to 9 and made it unique in the yard, so the cast
        // gives each hose its own value and the object names below do not clash.
        const auto type = static_cast<RopeType>(hose.type);
        const std::string colour(EnumToString(type));
        // The index is used without a bounds check and relies on Sanitize having dropped hoses
        // whose hydrant does not exist. Sanitize also keeps two hoses from sharing a hydrant, so
        // the two fields set next are written at most once per hydrant.
        FireHydrant* start = hydrants[static_cast<size_t>(hose.hydrant)];
        start->_connectedType = type;
        start->_typeToConnect = type;

        // The dragger is a child of the yard, not of the hydrant, so it can leave its first
        // hydrant without being reparented. A hydrant at (2, 0, 1) puts it at (2, 0.8, 1).
        GameObject* end = Child("Dragger " + colour, root.transform(), layout.hydrants[hose.hydrant] + Vector3(0, 0.8f, 0));
        auto* dragger = end->AddComponent<RopeDragger>();
        dragger->_type = type;
        controller->_ropeDraggers.emplace_back(dragger);

        GameObject* fighterObject = Child("FireFighter " + colour, root.transform(), hose.fighter);
        auto* fighter = fighterObject->AddComponent<FireFighter>();
        fighter->_ropeType = type;
        GameObject* water = Child("Water", fighterObject->transform(), {0, 1.5f, 0});
        auto* spray = water->AddComponent<Engine::ParticleSystem>();
        spray->main.playOnAwake = false;
        fighter->water = spray;
        controller->fireFighters.emplace_back(fighter);

        GameObject* hoseObject = Child("Hose " + colour, root.transform());
        auto* ropeController = hoseObject->AddComponent<RopeController>();
        ropeController->_ropeType = type;
        GameObject* ropeObject = Child("Rope", hoseObject->transform());
        auto* rope = ropeObject->AddComponent<Engine::Rope>();
        rope->nodes = {{hose.length, hose.segments}};
        rope->linkRadius = 0.12f;
        // The yard's hoses keep their own joints: a gentle drive back toward straight, so that
        // a hose whose ends no longer cross another's slides off it instead of lying where it
        // was dragged (free joints leave the slack bowed over the other hose for good).
        ropeController->_applyGlobalRopeSettings = false;
        rope->jointSpring = 5.0f;
        rope->jointDamper = 10.0f;
        rope->jointMaxForce = 30.0f;
        // The start follows a hand under the fighter and the end follows the dragger, so moving
        // the dragger pulls the hose while its other end stays with the fighter.
        rope->Attach(Engine::RopeEnd::Start, Child("Hand", fighterObject->transform(), {0, 0.3f, 0})->transform());
        rope->Attach(Engine::RopeEnd::End, end->transform());
        ropeObject->AddComponent<Engine::SkinnedMeshRenderer>();
        ropeController->_rope = rope;
        controller->_ropes.emplace_back(ropeController);
    }
}

namespace {

void BuildLocation(GameObject& root) {
    // A box 1 high centred at -0.5 has its top face at y = 0 of the location. The shooter level's
    // ground is built the same way.
    GameObject* ground = Child("Ground", root.transform(), {0, -0.5f, 0});
    ground->tag = std::string(GameConstants::GroundTag);
    ground->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
}

void BuildTangleCamera(GameObject& root) {
    auto* rig = root.AddComponent<SimpleCameraController>();
    // High enough that the widest yard (hydrants 6 m either side) stays on a phone's screen.
    GameObject* cam = Child("Camera", root.transform(), {0, 20, -12});
    cam->tag = "MainCamera";
    rig->_camera = cam->AddComponent<Engine::Camera>();
    cam->AddComponent<Engine::PhysicsRaycaster>();
    // The snap point repeats the camera's own starting position, so change the two together. The
    // look point lies 20 down and 15 ahead, 25 units away in a straight line.
    rig->_snapPoint = Child("SnapPoint", root.transform(), {0, 20, -12})->transform();
    rig->_lookPoint = Child("LookPoint", root.transform(), {0, 0, 3})->transform();
}

}  // namespace

// A layout that has passed Sanitize brings one to eight bins. Each becomes a solid box with a
// separate trigger zone above it for its fire, so touching the bin and entering the fire stay
// distinct.
void BuildShooterYard(GameObject& root, const ShooterLayout& layout) {
    root.AddComponent<ShooterSublevel>();
    for (size_t i = 0; i < layout.bins.size(); ++i) {
        GameObject* bin = Child("TrashBin " + std::to_string(i), root.transform(), layout.bins[i]);
        auto* solid = bin->AddComponent<Engine::BoxCollider>();
        solid->SetSize({0.8f, 1.0f, 0.8f});
        // The box is 1 high and raised by 0.5, so the bin stands on its layout position and
        // reaches from 0 to 1. The fire zone, 0.6 high around 1.1, spans 0.8 to 1.4 and so dips
        // 0.2 into the top of the bin.
        solid->SetCenter({0, 0.5f, 0});
        bin->AddComponent<Engine::MeshRenderer>();
        bin->AddComponent<OutlineObject>();
        bin->AddComponent<ShootingOutlineController>();

        GameObject* fireZone = Child("FireTrigger", bin->transform(), {0, 1.1f, 0});
        auto* zone = fireZone->AddComponent<Engine::BoxCollider>();
        zone->SetIsTrigger(true);
        zone->SetSize({1.0f, 0.6f, 1.0f});
        auto* trigger = fireZone->AddComponent<ShootingExplosionTrigger>();
        GameObject* fire = Child("Fire", fireZone->transform());
        trigger->_fireObject = fire;
        trigger->_fireAnimator = fire->AddComponent<Engine::Animator>();
        // Smoke hangs under the fire object, so moving the fire takes the smoke with it.
        GameObject* smoke = Child("Smoke", fire->transform(), {0, 0.5f, 0});
        trigger->_smokeAnimator = smoke->AddComponent<Engine::Animator>();
        auto* target = fire->AddComponent<ShootingFireTarget>();
        target->fireParticleSystem = fire->AddComponent<Engine::ParticleSystem>();
        target->smokeParticleSystem_1 = smoke->AddComponent<Engine::ParticleSystem>();
    }
}

namespace {

void BuildMarker(GameObject& root) {
    // As a kinematic trigger the marker detects overlaps without falling, being pushed or stopping
    // what touches it.
    root.AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
    root.AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    root.AddComponent<ShootingTriggerHighlight>();
}

// A piece of the level's screen: `size` pixels, its centre `at` pixels from the centre of
// the screen.
GameObject* Panel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at = {}) {
    GameObject* go = UI::UiChild(name.c_str(), parent, size);
    static_cast<Engine::RectTransform*>(go->transform())->SetAnchoredPosition(at);
    return go;
}

Engine::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, Engine::Vector2 size,
                    Engine::Vector2 at = {}) {
    auto* label = Panel(name, parent, size, at)->AddComponent<Engine::Text>();
    label->SetText(text);
    // Text takes no touches, so a press on a button's label lands on the button's image behind it.
    label->raycastTarget = false;
    return label;
}

Engine::Button* LabelledButton(const std::string& name, Engine::Transform* parent, const std::string& text,
                               Engine::Vector2 at) {
    GameObject* go = Panel(name, parent, {420, 130}, at);
    go->AddComponent<Engine::Image>();
    Label("Label", go->transform(), text, {400, 110});
    return go->AddComponent<Engine::Button>();
}

// The level's own screen: the bombs left across the top, the tutorial line, and the revive
// popup with its countdown over everything else.
void BuildShooterUI(GameObject& root, LevelShooterController* controller) {
    // The screen size is read once, while the UI is built, so the sizes and positions worked out
    // from it do not follow a later change of resolution.
    const float h = static_cast<float>(Engine::Screen::height);
    GameObject* uiObject = Panel("ShooterUI", root.transform(), {static_cast<float>(Engine::Screen::width), h});
    // Over the game scene's own screen, which stays up with its restart and skip buttons.
    uiObject->AddComponent<Engine::Canvas>()->sortingOrder = 5;
    auto* ui = uiObject->AddComponent<ShooterUIManager>();

    // The bomb row is centred 380 pixels below the top edge at any height: on a screen 1920 high,
    // 960 - 380 puts it 580 above the centre.
    ui->_panelBombs = Panel("PanelBombs", uiObject->transform(), {600, 100}, {0, h * 0.5f - 380});
    for (int i = 0; i < ShooterUIManager::initialBombsNumber; ++i) {
        // Icons stand 120 pixels apart from x = -240, so five of them run to 240 and are centred
        // in the 600 pixel panel. Another number of bombs needs another starting offset to stay
        // centred.
        GameObject* icon = Panel("Bomb " + std::to_string(i), ui->_panelBombs->transform(), {90, 90},
                                 {-240.0f + 120.0f * static_cast<float>(i), 0});
        icon->AddComponent<Engine::Image>()->raycastTarget = false;
        ui->_filledBombsImages.emplace_back(icon);
    }
    ui->_tutorialText = Label("TutorialText", uiObject->transform(), "DRAG TO AIM", {700, 90}, {0, -h * 0.3f})->gameObject();

    GameObject* popup = Panel("PopupRevive", uiObject->transform(), {static_cast<float>(Engine::Screen::width), h});
    // The popup takes every touch while it is up: nothing is thrown through it.
    popup->AddComponent<Engine::Image>();
    Label("Title", popup->transform(), "OUT OF BOMBS", {700, 120}, {0, 420});
    ui->_popupRevive = popup;
    GameObject* timer = Panel("TimerImage", popup->transform(), {220, 220}, {0, 180});
    ui->_timerImage = timer->AddComponent<Engine::Image>();
    ui->_timerImage->raycastTarget = false;
    ui->_timerText = Label("TimerText", timer->transform(), "5", {200, 200});
    Engine::Button* reviveButton = LabelledButton("ButtonRevive", popup->transform(), "CONTINUE", {0, -80});
    Engine::Button* declineButton = LabelledButton("ButtonNoThanks", popup->transform(), "NO THANKS", {0, -280});
    ui->_buttonNoThanks = declineButton->gameObject();
    popup->SetActive(false);

    // The UI and the controller point at each other, which is why BuildLevelShooter creates the
    // controller before it calls this function.
    ui->_levelShooterController = controller;
    controller->_shooterUIManager = ui;
    // The click handlers hold a Ref instead of the raw pointer and test it at each press, so a
    // press does nothing once Get returns null. The subscriptions are stored in the manager's
    // _buttonBindings, not in locals that end with this function.
    Engine::Ref<ShooterUIManager> uiRef(ui);
    ui->_buttonBindings += reviveButton->onClick.Subscribe([uiRef] {
        if (auto* u = uiRef.Get()) u->ListenerButtonRewarded();
    });
    ui->_buttonBindings += declineButton->onClick.Subscribe([uiRef] {
        if (auto* u = uiRef.Get()) u->ListenerButtonNo();
    });
}

}  // namespace

// Registration and lookup both go through these two functions, so their paths cannot drift apart.
// The index counts registered yards from 0 and need not match the number in a layout's own name.
std::string TangleSubLevelPath(int index) { return "Sublevels/Tangle/SubLevel_" + std::to_string(index); }
std::string ShooterYardPath(int index) { return "Sublevels/Shooter/Yard_" + std::to_string(index); }

void BuildLevelTangle(GameObject& root) {
    root.name = "LevelTangle";
    // The yard stands apart from the city and the truck, which stay in the scene while it plays.
    root.transform()->SetPosition(TangleYardPosition);
    auto* level = root.AddComponent<LevelTangle>();
    level->_tangleSettings = Engine::Resources::Load<TangleSettings>(kTangleSettingsPath);
    // Stops at the first missing path, so yards must be numbered without gaps: with 0, 1 and 3
    // registered, only 0 and 1 would be used.
    for (int i = 0;; ++i) {
        auto* prefab = Engine::Resources::TryLoad<Engine::Prefab>(TangleSubLevelPath(i));
        if (!prefab) break;
        level->_subLevels.emplace_back(prefab);
    }
}

void BuildLevelShooter(GameObject& root) {
    root.name = "LevelShooter";
    auto* level = root.AddComponent<LevelShooter>();
    // Camera, bomb and ground hang under this object rather than under the root, so its one
    // rotation turns them all together.
    GameObject* controllerObject = Child("ShooterController", root.transform());
    // The level object stands at its fixed world pose; the yard inside it faces the world's
    // -Z, the way the throw's limits (x in [-4, 3], z at most -2) let bombs fly.
    controllerObject->transform()->SetLocalRotation(Engine::Quaternion::Inverse(Engine::Quaternion::Euler(LevelShooter::WorldEuler)));
    auto* controller = controllerObject->AddComponent<LevelShooterController>();
    level->_levelShooterController = controller;

    // Behind and above the throw point, far enough back that the widest yard (bins 3 m either
    // side, 4 to 9 m ahead) is on a phone's screen.
    GameObject* cam = Child("Camera", controllerObject->transform(), {0, 5.5f, 7.0f});
    // Yaw 180 faces the camera down -Z. Tilted down 25 degrees from a height of 5.5, its centre
    // line meets the ground about 11.8 ahead, near z = -4.8, which is among the bins.
    cam->transform()->SetLocalEulerAngles({25, 180, 0});
    cam->tag = "MainCamera";
    cam->AddComponent<Engine::Camera>();
    cam->AddComponent<OutlineCaster>();
    controller->_targetCamera = cam->transform();

    GameObject* throwPoint = Child("ThrowPoint", controllerObject->transform(), {0, 1.2f, 0});
    controller->_throwStartPoint = throwPoint->transform();
    // The bomb, the throw point and the trajectory preview share the position (0, 1.2, 0), so the
    // drawn arc and the flight begin at one place. Move all three together.
    GameObject* bombObject = Child("WaterBomb", controllerObject->transform(), {0, 1.2f, 0});
    auto* body = bombObject->AddComponent<Engine::Rigidbody>();
    body->SetMass(1.0f);
    body->SetDrag(0.2f);
    bombObject->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
    auto* bomb = bombObject->AddComponent<ShooterBombController>();
    bomb->_bombObject = Child("Balloon", bombObject->transform());
    // The splash is a child of the controller, not of the bomb like the balloon, so it does not
    // move or turn with the bomb's body.
    bomb->_explosionObject = Child("Splash", controllerObject->transform());
    bomb->_explosionObject->AddComponent<Engine::ParticleSystem>();
    controller->_bombObject = bombObject;

    GameObject* ground = Child("Ground_Collader", controllerObject->transform(), {0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({80, 1, 80});
    // GroundCube is a bare transform at y = 0, level with the top of the box collider above. The
    // preview is given this transform, while the collider is the solid ground for the bomb.
    GameObject* floor = Child("GroundCube", controllerObject->transform());

    GameObject* previewObject = Child("Trajectory", controllerObject->transform(), {0, 1.2f, 0});
    auto* preview = previewObject->AddComponent<TrajectorySimulation>();
    preview->lineRenderer = previewObject->AddComponent<Engine::LineRenderer>();
    preview->_groundCube = floor->transform();
    preview->trajectoryPointSphere = Engine::Resources::Load<Engine::Prefab>(kMarkerPath);
    preview->levelShooterController = controller;
    // One preview step is one physics step of flight, so the arc ends where the bomb lands.
    preview->stepDistance = 0.02f;
    preview->multiplyRatio = 0.2f;
    controller->trajectorySimulation = preview;
    // The camera looks down -Z (yaw 180), which turns the velocity half round: a drag to the
    // right throws to the right, a drag up throws farther.
    controller->throwPowerRatio = {0.006f, 5.5f, 0.012f};

    BuildShooterUI(root, controller);

    for (int i = 0;; ++i) {
        auto* prefab = Engine::Resources::TryLoad<Engine::Prefab>(ShooterYardPath(i));
        if (!prefab) break;
        controller->sublevelsArray.emplace_back(prefab);
    }
}

// Must run before either level is built, since their builders load the settings, the marker and
// the yards by path. The location and camera prefabs are registered before the settings are
// filled, because the settings load both at once.
void RegisterSublevels() {
    OutlineCaster::RegisterShader();
    Engine::Resources::RegisterPrefab(kLocationPath, BuildLocation);
    Engine::Resources::RegisterPrefab(kCameraPath, BuildTangleCamera);
    Engine::Resources::RegisterPrefab(kMarkerPath, BuildMarker);
    auto settings = std::make_unique<TangleSettings>();
    settings->locationPrefab = Engine::Resources::Load<Engine::Prefab>(kLocationPath);
    settings->cameraPrefab = Engine::Resources::Load<Engine::Prefab>(kCameraPath);
    Engine::Resources::Register(kTangleSettingsPath, std::move(settings));

    int index = 0;
    for (TangleLayout* layout : Engine::Resources::LoadAll<TangleLayout>(kTangleFolder)) {
        layout->Sanitize(layout->name);
        // The builder keeps its own copy: the resource cache may drop the asset.
        auto data = std::make_shared<TangleLayout>();
        data->hydrants = layout->hydrants;
        data->hoses = layout->hoses;
        // The lambda shares ownership of the copy, so the data lives as long as the builder that
        // reads it, and repeated builds of a yard use the same layout.
        Engine::Resources::RegisterPrefab(TangleSubLevelPath(index), [data](GameObject& root) { BuildTangleYard(root, *data); });
        ++index;
    }
    index = 0;
    for (ShooterLayout* layout : Engine::Resources::LoadAll<ShooterLayout>(kShooterFolder)) {
        // A refused yard takes no index: if the second of three layouts is refused, the third
        // becomes yard 1, and the sequence stays free of gaps for the count in BuildLevelShooter.
        if (!layout->Sanitize(layout->name)) continue;
        auto data = std::make_shared<ShooterLayout>();
        data->bins = layout->bins;
        Engine::Resources::RegisterPrefab(ShooterYardPath(index), [data](GameObject& root) { BuildShooterYard(root, *data); });
        ++index;
    }
    // The same two builders serve as prefabs found by path and as levels of the game scene, so a
    // change to either builder reaches both uses.
    Engine::Resources::RegisterPrefab("Sublevels/LevelTangle", BuildLevelTangle);
    Engine::Resources::RegisterPrefab("Sublevels/LevelShooter", BuildLevelShooter);
    // In the game scene: both level objects under the level manager, after the main level.
    Game::Levels::AddGameSceneLevel("LevelTangle", BuildLevelTangle);
    Game::Levels::AddGameSceneLevel("LevelShooter", BuildLevelShooter);
    RegisterOverload();
    RegisterSorter();
    RegisterBonusLevel();
}

}  // namespace Tavrick::Sublevels
