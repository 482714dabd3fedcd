/*
 * Builds the overload level's truck, interface, scene and start overlay in code and registers them
 * as resources. RegisterOverload is the entry point and its order matters: fallback materials and
 * the truck and interface prefabs go in first, then the settings that refer to those prefabs, then
 * the level that loads the settings. The Build functions each take a root object, add children
 * under it and store references to them in the component that will drive them. Child, Part,
 * BodyPart, Label and Picture are the shared steps they are made of.
 */
#include "game/sublevels/overload/OverloadRegistration.h"

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PositionConstraint.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/flow/GameScene.h"
#include "game/levels/hints/TutorialController.h"
#include "game/sublevels/overload/H2OFireTruck.h"
#include "game/sublevels/overload/H2OTank.h"
#include "game/sublevels/overload/LevelOverloadController.h"
#include "game/sublevels/overload/OberloadTextHints.h"
#include "game/sublevels/overload/OverloadProgressPanel.h"
#include "game/sublevels/overload/OverloadSettings.h"
#include "ui/helpers/UiPrefabs.h"

namespace Tavrick::Sublevels {

using Engine::GameObject;
using Engine::Vector3;

namespace {

// The authored settings are read from kSettingsFile, while the corrected copy is registered under
// kSettingsPath. BuildLevelOverload loads the second, so it gets the sanitized values and the
// prefab references.
constexpr const char* kSettingsFile = "levels/overload/OverloadSettings";
constexpr const char* kSettingsPath = "Sublevels/OverloadSettings";
constexpr const char* kTruckPath = "Sublevels/Overload/Truck";
constexpr const char* kUiPath = "Sublevels/Overload/UI";
constexpr const char* kBodyMaterialPath = "Sublevels/Overload/TruckBody";
constexpr const char* kSidesMaterialPath = "Sublevels/Overload/TruckSides";
// Far from the city: the overload yard never shows with it.
constexpr Vector3 kYardPosition{0, 0, -400};
// Sets the panel's starting width, the number of slots and their centring together, so a change
// here keeps the row symmetrical.
constexpr int kProgressSlots = 6;

GameObject* Child(const std::string& name, Engine::Transform* parent, Vector3 at = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

// A null material leaves the new renderer's material as it was created.
Engine::MeshRenderer* Part(const std::string& name, Engine::Transform* parent, Vector3 at,
                           const char* material) {
    GameObject* go = Child(name, parent, at);
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    if (material) renderer->SetSharedMaterial(Engine::Resources::TryLoad<Engine::Material>(material));
    return renderer;
}

Engine::Rigidbody* BodyPart(const std::string& name, Engine::Transform* parent, Vector3 at, Vector3 size,
                            const char* material) {
    Engine::MeshRenderer* renderer = Part(name, parent, at, material);
    renderer->gameObject()->AddComponent<Engine::BoxCollider>()->SetSize(size);
    auto* body = renderer->gameObject()->AddComponent<Engine::Rigidbody>();
    // Kinematic bodies are not moved by forces or gravity, so the panels keep their place on the
    // truck until something turns this off.
    body->SetIsKinematic(true);
    return body;
}

Engine::Text* Label(const char* name, Engine::Transform* parent, const std::string& text,
                    Engine::Vector2 size) {
    GameObject* go = UI::UiChild(name, parent, size);
    auto* label = go->AddComponent<Engine::Text>();
    label->SetText(text);
    // Text does not catch presses, so they reach what lies behind it, such as the button under the
    // tutorial's label.
    label->raycastTarget = false;
    return label;
}

Engine::Image* Picture(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    auto* image = UI::UiChild(name, parent, size)->AddComponent<Engine::Image>();
    image->raycastTarget = false;  // the player pours through the panel
    return image;
}

// Starts from default settings, so a missing authored file still leaves a usable object to
// register. A failed copy is logged and registration goes on with what the object then holds.
void RegisterSettings() {
    auto settings = std::make_unique<OverloadSettings>();
    if (auto* authored = Engine::Resources::Load<OverloadSettings>(kSettingsFile)) {
        // The registered copy outlives the resource cache.
        if (!settings->FromJsonOverwrite(authored->ToJson()))
            Engine::Debug::LogError("OverloadSettings: the authored settings could not be copied");
    }
    // Runs on defaults and authored values alike, before anything can load the settings.
    settings->Sanitize(kSettingsFile);
    // The prefabs are set after the JSON overwrite, so authored data cannot replace them. Both
    // paths must already be registered at this point.
    settings->truckPrefab = Engine::Resources::Load<Engine::Prefab>(kTruckPath);
    settings->overloadUIPrefab = Engine::Resources::Load<Engine::Prefab>(kUiPath);
    Engine::Resources::Register(kSettingsPath, std::move(settings));
}

}  // namespace

// The panels frame one water body centred at z −0.6: the front and back sides sit 1.2 either way,
// at 0.6 and −1.8, which matches the 2.4 length of the forward side. That side stands at x 1.1,
// half the 2.2 width of the other two. Move one part and the others have to follow.
void BuildOverloadTruck(GameObject& root) {
    auto* truck = root.AddComponent<H2OFireTruck>();
    Part("Cab", root.transform(), {0, 1.2f, 1.8f}, nullptr);
    truck->_defaultBackBody = Part("ClosedBody", root.transform(), {0, 1.4f, -0.6f}, kBodyMaterialPath);
    GameObject* waterBody = Child("WaterBody", root.transform(), {0, 0.9f, -0.6f});
    truck->_waterBody = waterBody;
    truck->_waterArea = Part("WaterArea", waterBody->transform(), {}, nullptr);
    truck->_bodyFrontSide =
        BodyPart("FrontSide", root.transform(), {0, 1.4f, 0.6f}, {2.2f, 1.2f, 0.1f}, nullptr);
    truck->_bodyBackSide =
        BodyPart("BackSide", root.transform(), {0, 1.4f, -1.8f}, {2.2f, 1.2f, 0.1f}, kSidesMaterialPath);
    truck->_bodyForwardSide =
        BodyPart("ForwardSide", root.transform(), {1.1f, 1.4f, -0.6f}, {0.1f, 1.2f, 2.4f}, nullptr);
    GameObject* effect = Child("WaterBlowUpEffect", root.transform(), {0, 1.5f, -0.6f});
    auto* particles = effect->AddComponent<Engine::ParticleSystem>();
    // Keeps the burst effect from playing as soon as a truck appears; it has to be started
    // explicitly.
    particles->main.playOnAwake = false;
    truck->_waterBlowUpEffect = particles;
    // Lies above the middle of the water body, at the same z as the tank, so a truck standing
    // unrotated at the target point has it straight below the tank.
    truck->constraintTarget = Child("PourPoint", root.transform(), {0, 2.0f, -0.6f})->transform();
}

void BuildOverloadUI(GameObject& root) {
    root.name = "OverloadUI";
    root.AddComponent<Engine::Canvas>();
    const float w = static_cast<float>(Engine::Screen::width);
    const float h = static_cast<float>(Engine::Screen::height);
    // Skipped when the root has a plain transform, since the cast then gives null.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(root.transform())) rect->SetSizeDelta({w, h});

    GameObject* panelObject = UI::UiChild("ProgressPanel", root.transform(), {100.0f * kProgressSlots, 120});
    panelObject->transform()->SetLocalPosition({0, h * 0.5f - 260, 0});
    auto* panel = panelObject->AddComponent<OverloadProgressPanel>();
    panel->_panel = dynamic_cast<Engine::RectTransform*>(panelObject->transform());
    for (int i = 0; i < kProgressSlots; ++i) {
        GameObject* element =
            UI::UiChild(("Car " + std::to_string(i)).c_str(), panelObject->transform(), {90, 90});
        // Slots are 100 apart and centred on the panel: slot 0 lands at 100 × (0.5 − 3) = −250 and
        // slot 5 at 250.
        element->transform()->SetLocalPosition(
            {100.0f * (static_cast<float>(i) + 0.5f - kProgressSlots * 0.5f), 0, 0});
        OverloadCarSlot slot;
        slot.element = element;
        slot.round = Picture("Round", element->transform(), {90, 90});
        slot.check = Picture("Check", element->transform(), {60, 60});
        slot.progressLine = Picture("ProgressLine", element->transform(), {100, 10});
        // Slot k sizes the panel for k + 1 trucks.
        slot.sizeParent = {100.0f * static_cast<float>(i + 1) + 20.0f, 120};
        // The order of insertion is the slot index that SetCars and SetProgress count with, so
        // slots must be added from left to right.
        panel->_cars.push_back(slot);
    }

    GameObject* hintsObject = UI::UiChild("TextHints", root.transform(), {w, 300});
    hintsObject->transform()->SetLocalPosition({0, h * 0.15f, 0});
    auto* hints = hintsObject->AddComponent<OberloadTextHints>();
    hints->_overloadLabel = Label("OverloadLabel", hintsObject->transform(), "OVERLOADED!", {800, 200});
    hints->_almostThereLabel =
        Label("AlmostThereLabel", hintsObject->transform(), "ALMOST THERE", {800, 200});
    hints->_prefectLabel = Label("PerfectLabel", hintsObject->transform(), "PERFECT!", {800, 200});
}

void BuildLevelOverload(GameObject& root) {
    root.name = "LevelOverload";
    // Everything below is placed in local coordinates, so the whole yard moves with this one
    // position.
    root.transform()->SetPosition(kYardPosition);
    auto* level = root.AddComponent<LevelOverloadController>();
    level->_settings = Engine::Resources::Load<OverloadSettings>(kSettingsPath);

    GameObject* cam = Child("OverloadCamera", root.transform(), {0, 7, 12});
    level->_camera = cam->AddComponent<Engine::Camera>();
    GameObject* camStart = Child("CameraStartPoint", root.transform(), {0, 9, 18});
    camStart->transform()->SetEulerAngles({20, 180, 0});
    // With yaw 0 along +z, a yaw of 215 looks along about (−0.57, −0.82) in x and z. From (6, 9)
    // the direction to the yard's origin is (−0.55, −0.83), so the camera ends up facing the spot
    // where trucks stop.
    GameObject* camEnd = Child("CameraEndPoint", root.transform(), {6, 6, 9});
    camEnd->transform()->SetEulerAngles({18, 215, 0});
    level->_cameraStartPoint = camStart->transform();
    level->_cameraEndPoint = camEnd->transform();
    level->_holder = Child("Holder", root.transform())->transform();
    // The three truck points lie on one line along x, at −16, 0 and 16, so a truck enters on one
    // side, stops at the origin and leaves on the other.
    level->_truckStartSpawnPoint = Child("TruckStartSpawnPoint", root.transform(), {-16, 0, 0})->transform();
    level->_truckWaterTanlTargetPoint =
        Child("TruckWaterTankTargetPoint", root.transform(), {0, 0, 0})->transform();
    level->_truckMoveOutSpawnPoint =
        Child("TruckMoveOutSpawnPoint", root.transform(), {16, 0, 0})->transform();

    // Heights are matched to the truck: the tank is at 6 and the splash 4 below it, at 2, which is
    // the height of the truck's PourPoint. The stream's centre at 4 is halfway between.
    GameObject* tankObject = Child("WaterTank", root.transform(), {0, 6, -0.6f});
    auto* tank = tankObject->AddComponent<H2OTank>();
    Part("TankBody", tankObject->transform(), {}, nullptr);
    tank->_water = Part("Water", tankObject->transform(), {}, nullptr)->transform();
    tank->_waterStream = Part("WaterStream", tankObject->transform(), {0, -2, 0}, nullptr);
    GameObject* splash = Child("DropWaterEffect", tankObject->transform(), {0, -4, 0});
    splash->AddComponent<Engine::ParticleSystem>();
    // Shares the object with the particle system, so moving it by the constraint moves the splash
    // as well.
    tank->_dropWaterEffect = splash->AddComponent<Engine::PositionConstraint>();
    level->_waterTank = tank;
}

void BuildOverloadTutorial(GameObject& root) {
    auto* tutorial = root.AddComponent<Game::Levels::TutorialController>();
    GameObject* canvasObject = GameObject::Create<Engine::RectTransform>("TutorialCanvas", root.transform());
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = 10;  // over the level's interface
    const float w = static_cast<float>(Engine::Screen::width);
    const float h = static_cast<float>(Engine::Screen::height);
    GameObject* hint = UI::UiChild("OverloadTutorial", canvasObject->transform(), {w, h});
    // Added directly instead of through Picture, which would turn off raycastTarget: this image is
    // the surface the overlay's button is pressed on.
    hint->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.3f});
    tutorial->_overloadTurorialGroup = hint->AddComponent<Engine::CanvasGroup>();
    Label("Label", hint->transform(), "HOLD TO POUR", {800, 200});
    auto* control = hint->AddComponent<Engine::Button>();
    // The handler captures nothing and looks the level up on each press, so it holds no pointer to
    // a level that has since been destroyed. When a level exists, it decides whether the overlay
    // may close yet; the tutorial is hidden directly only when there is none.
    control->onClick.SubscribeForever([] {
        if (auto* level = Engine::FindObjectOfType<LevelOverloadController>(true)) {
            level->OnStartOverlayClicked();
        } else if (auto* t = ServiceLocator::Get<Game::Levels::TutorialController>(true)) {
            t->HideOverloadTutorial(true);
        }
    });
    tutorial->_overloadTapToPlayTutorial = hint;
}

void RegisterOverload() {
    // A plain material is registered only when the path has none, so an existing one is kept.
    if (!Engine::Resources::TryLoad<Engine::Material>(kBodyMaterialPath))
        Engine::Resources::Register(kBodyMaterialPath, std::make_unique<Engine::Material>());
    if (!Engine::Resources::TryLoad<Engine::Material>(kSidesMaterialPath))
        Engine::Resources::Register(kSidesMaterialPath, std::make_unique<Engine::Material>());
    Engine::Resources::RegisterPrefab(kTruckPath, BuildOverloadTruck);
    UI::RegisterUiPrefab(kUiPath, BuildOverloadUI);
    RegisterSettings();
    // The same builder serves the prefab and the game scene's level, so changes to it reach both.
    Engine::Resources::RegisterPrefab("Sublevels/LevelOverload", BuildLevelOverload);
    Game::Levels::AddGameSceneLevel("LevelOverload", BuildLevelOverload);
    Game::Levels::AddGameSceneObject("TutorialController", BuildOverloadTutorial);
}

}  // namespace Tavrick::Sublevels
