/*
 * Builds a complete shooter level in code and gives tests the means to play it. SetUp() registers
 * the marker and yard templates first, because Build() loads them while it wires level,
 * controller, bomb, preview and UI together. Play() then takes the level through its start
 * sequence, and the mouse helpers feed simulated input, stepping a frame after each change so that
 * the game sees it. Tests reach the parts through the pointers set in Build(), and the bins
 * through Triggers(), which needs a loaded sublevel.
 */
#pragma once

// A shooter level built the way its scene builds it: the controller with its bomb, throw
// point, arc preview and UI, and yards of bins registered as templates.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/sublevels/outline/OutlineObject.h"
#include "game/sublevels/shooter/LevelShooter.h"
#include "game/sublevels/shooter/LevelShooterController.h"
#include "game/sublevels/shooter/ShooterBombController.h"
#include "game/sublevels/shooter/ShooterSublevel.h"
#include "game/sublevels/shooter/ShooterUIManager.h"
#include "game/sublevels/shooter/ShootingExplosionTrigger.h"
#include "game/sublevels/shooter/ShootingOutlineController.h"
#include "game/sublevels/shooter/ShootingTriggerHighlight.h"
#include "game/sublevels/shooter/TrajectorySimulation.h"
#include "tests/game/sublevels/SublevelsFixture.h"

namespace SublevelsTest {

using namespace Tavrick::Sublevels;
using Engine::GameObject;
using Engine::Vector3;

/// Adds a bin at `at` below `parent`: a fire trigger with its fire, and an outlined body.
inline void AddBin(GameObject& parent, const std::string& name, Vector3 at) {
    // The trigger sits on the bin itself and the outline on a child, so the outline is one level
    // deeper than the trigger. Tests on search depth count on this.
    GameObject* bin = GameObject::Create(name, parent.transform());
    bin->transform()->SetLocalPosition(at);
    auto* box = bin->AddComponent<Engine::BoxCollider>();
    // As a trigger the box reports the bomb's entry without stopping it.
    box->SetIsTrigger(true);
    auto* trigger = bin->AddComponent<ShootingExplosionTrigger>();
    trigger->_fireObject = GameObject::Create("Fire", bin->transform());
    // Tests look this child up by the name "Body". It has its own collider, which is the one a
    // marker touches to turn the outline on.
    GameObject* body = GameObject::Create("Body", bin->transform());
    body->AddComponent<Engine::BoxCollider>();
    body->AddComponent<Engine::MeshRenderer>();
    // Added ahead of ShootingOutlineController, which logs an error for an object that has no
    // OutlineObject.
    body->AddComponent<Tavrick::Sublevels::OutlineObject>();
    body->AddComponent<ShootingOutlineController>();
}

class ShooterFixture : public SublevelsFixture {
protected:
    // Number of yard templates, and so the number that sublevel numbers wrap at.
    static constexpr int kYards = 3;

    void SetUp() override {
        SublevelsFixture::SetUp();
        Engine::Resources::RegisterPrefab("Tests/Marker", [](GameObject& r) {
            r.AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
            r.AddComponent<ShootingTriggerHighlight>();
        });
        for (int i = 0; i < kYards; ++i)
            Engine::Resources::RegisterPrefab("Tests/Yard" + std::to_string(i), [i](GameObject& r) {
                r.AddComponent<ShooterSublevel>();
                // Yard i gets i + 2 bins, since b runs from 0 to i + 1: Yard0 has two, Yard1 three
                // and Yard2 four, set 3 units apart along x. Tests index into Triggers() on the
                // strength of these counts.
                for (int b = 0; b <= i + 1; ++b) AddBin(r, "Bin" + std::to_string(b), {3.0f * b, 0.5f, 40});
            });
        Build();
    }
    void TearDown() override {
        // Removes each template registered in SetUp(), so none is left behind for a later test.
        Engine::Resources::Unregister("Tests/Marker");
        for (int i = 0; i < kYards; ++i) Engine::Resources::Unregister("Tests/Yard" + std::to_string(i));
        SublevelsFixture::TearDown();
    }

    void Build() {
        // Lives until the end of Build(), so all components are added and wired inside one scope.
        Engine::BuildScope scope;
        GameObject* levelObject = Make("Shooter");
        level = levelObject->AddComponent<LevelShooter>();
        GameObject* controllerObject = Make("Controller", {}, levelObject->transform());
        controller = controllerObject->AddComponent<LevelShooterController>();
        level->_levelShooterController = controller;

        GameObject* bombObject = Make("Bomb", {}, controllerObject->transform());
        body = bombObject->AddComponent<Engine::Rigidbody>();
        body->SetDrag(0.5f);
        bombObject->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
        bomb = bombObject->AddComponent<ShooterBombController>();
        bomb->_bombObject = Make("Visual", {}, bombObject->transform());
        // A child of the controller and not of the bomb, so the hierarchy neither moves it along
        // with the bomb nor hides it when the bomb is hidden.
        bomb->_explosionObject = Make("Splash", {}, controllerObject->transform());
        controller->_bombObject = bombObject;

        // Gets no collider: it marks a height for the preview, and a falling bomb passes through
        // it.
        ground = Make("Ground", {}, controllerObject->transform());
        throwPoint = Make("ThrowPoint", {0, 1.5f, 0}, controllerObject->transform());
        controller->_throwStartPoint = throwPoint->transform();
        controller->_targetCamera = Make("Camera", {}, controllerObject->transform())->transform();
        // Velocity per unit of drag in x and z, but the upward velocity itself in y. A drag of
        // (100, 300) gives (1, 6, -6) before the camera's yaw and the clamps.
        controller->throwPowerRatio = {0.01f, 6.0f, -0.02f};

        // Starts where the throw point starts, so the arc begins at the bomb.
        GameObject* previewObject = Make("Preview", {0, 1.5f, 0}, controllerObject->transform());
        preview = previewObject->AddComponent<TrajectorySimulation>();
        preview->lineRenderer = previewObject->AddComponent<Engine::LineRenderer>();
        preview->_groundCube = ground->transform();
        preview->trajectoryPointSphere = Engine::Resources::Load<Engine::Prefab>("Tests/Marker");
        preview->levelShooterController = controller;
        preview->multiplyRatio = 0.2f;  // the first step's displacement is one physics step of flight
        controller->trajectorySimulation = preview;

        GameObject* uiObject = Make("ShooterUI", {}, levelObject->transform());
        ui = uiObject->AddComponent<ShooterUIManager>();
        ui->_popupRevive = Make("Popup", {}, uiObject->transform());
        ui->_buttonNoThanks = Make("NoThanks", {}, ui->_popupRevive->transform());
        GameObject* timer = Make("Timer", {}, ui->_popupRevive->transform());
        ui->_timerImage = timer->AddComponent<Engine::Image>();
        GameObject* timerText = Make("TimerText", {}, ui->_popupRevive->transform());
        ui->_timerText = timerText->AddComponent<Engine::Text>();
        ui->_panelBombs = Make("PanelBombs", {}, uiObject->transform());
        ui->_tutorialText = Make("Tutorial", {}, uiObject->transform());
        // One icon for each bomb of a full stock; a shorter list makes ResetBombs() log a warning.
        for (int i = 0; i < ShooterUIManager::initialBombsNumber; ++i)
            ui->_filledBombsImages.emplace_back(Make("Bomb" + std::to_string(i), {}, ui->_panelBombs->transform()));
        ui->_levelShooterController = controller;
        controller->_shooterUIManager = ui;

        // The position in this array is the sublevel number, so the yards must go in by rising
        // number.
        for (int i = 0; i < kYards; ++i)
            controller->sublevelsArray.emplace_back(Engine::Resources::Load<Engine::Prefab>("Tests/Yard" + std::to_string(i)));
    }

    // Ground and throw point in world space, after the level object took its fixed pose.
    void PlaceWorld(float groundY = 0.0f, Vector3 throwAt = {0, 1.5f, 0}) {
        // Throw point and preview move together, and the preview's lower boundary takes the
        // ground's height. If one were left out, the arc would start or end somewhere other than
        // the bomb's flight.
        ground->transform()->SetPosition({0, groundY, 0});
        throwPoint->transform()->SetPosition(throwAt);
        preview->transform()->SetPosition(throwAt);
        preview->bottomBoundaryY = groundY;
    }

    /// Prepares and starts the attempt as the level flow does, and runs the arming frame.
    void Play(int sublevel = 0) {
        // The sublevel is chosen before FirstRun(), and a frame passes before Activate() and again
        // after it. A second call within a test restarts the attempt, even in the middle of a
        // flight.
        level->SetSubLevel(sublevel);
        level->FirstRun();
        Step();
        level->Activate();
        Step();
    }

    Engine::SimulatedInput& input() { return Engine::Input::Simulated(); }
    void PressAt(Engine::Vector2 at) {
        // The position is set before the button goes down, so the frame that sees the press
        // already has the right pointer.
        input().SetMousePosition({at.x, at.y, 0});
        input().MouseDown(0);
        Step();
    }
    void ReleaseMouse() {
        input().MouseUp(0);
        Step();
    }
    void Tap(Engine::Vector2 at) {
        // Takes three frames: press, hold and release. The launcher acts on the release, which
        // arms it the first time and throws after that.
        PressAt(at);
        Step();  // held
        ReleaseMouse();
    }

    std::vector<ShootingExplosionTrigger*> Triggers() const {
        // The pointers belong to the copy loaded at the time of the call, so fetch them again
        // after loading another sublevel.
        std::vector<ShootingExplosionTrigger*> out;
        for (const auto& t : controller->currentSublevel->fireExplosionTriggers) out.push_back(t.Get());
        return out;
    }

    // Set by Build() and not deleted here: the fixture borrows these objects from the scene.
    LevelShooter* level = nullptr;
    LevelShooterController* controller = nullptr;
    ShooterBombController* bomb = nullptr;
    Engine::Rigidbody* body = nullptr;
    TrajectorySimulation* preview = nullptr;
    ShooterUIManager* ui = nullptr;
    GameObject* ground = nullptr;
    GameObject* throwPoint = nullptr;
};

}  // namespace SublevelsTest
