/*
 * Runs one fire point from the truck's arrival until its fires are out. On waking it numbers the
 * spots and subscribes to them. A spot that goes out makes it check the rest, and once none burns
 * a delayed call shuts off the pump and tells the listeners. Setup must come before ShowSpotsUI,
 * which hands the stored camera and icons to the widgets. ResetSpots prepares the same objects for
 * another attempt.
 */
#include "game/levels/fire/FireController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "framework/services/MonoHelper.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/fire/FirePumpController.h"
#include "game/levels/fire/FireSpotController.h"
#include "game/levels/fire/FireSpotUI.h"
#include "game/levels/main/MainLevelSettings.h"

namespace Tavrick::Game::Levels::FireQuench {

void FireController::Awake() {
    if (!_firePump) _firePump = GetComponentInChildren<FirePumpController>(true);
    _spots.clear();
    int id = 0;
    // Ids follow the order in which the spots are found, starting at 1. The handlers capture a
    // bare this, so the subscriptions live in _spotListeners and are cleared in OnDestroy;
    // otherwise a spot could call a destroyed controller.
    for (FireSpotController* spot : GetComponentsInChildren<FireSpotController>(true)) {
        spot->id = ++id;
        _spots.emplace_back(spot);
        _spotListeners += spot->OnFireQuenched.Subscribe([this] { CheckIfFireQuenched(); });
        _spotListeners += spot->OnFireChanged.Subscribe([this] { FireChanged(); });
        _spotListeners += spot->OnFireSpotQuenched.Subscribe([this](int spotId) { OnSpotQuenched(spotId); });
    }
}

void FireController::OnDestroy() { _spotListeners.Clear(); }

FirePumpController* FireController::FirePump() const { return _firePump.Get(); }

void FireController::Setup(const MainLevelSettings* settings, Engine::Camera* camera) {
    _settings = settings;
    _camera = camera;
}

void FireController::OnTriggerEnter(Engine::Collider& other) {
    const Engine::GameObject* go = other.gameObject();
    const Engine::Rigidbody* body = other.attachedRigidbody();
    // The collider that enters may be an untagged part of the truck, so the tag of the body it is
    // attached to counts as well.
    const bool player = go->CompareTag(GameConstants::PlayerTag) ||
                        (body && body->gameObject()->CompareTag(GameConstants::PlayerTag));
    if (player) OnFirePointDetected.Invoke();
}

void FireController::ShowSpotsUI() {
    const std::vector<Engine::Ref<Engine::Sprite>>* icons = _settings ? &_settings->SpotFireIcons() : nullptr;
    size_t k = 0;
    for (auto& ref : _spots) {
        FireSpotController* spot = ref.Get();
        FireSpotUI* ui = spot ? spot->SpotUi() : nullptr;
        if (!ui) continue;
        ui->SetBillboard(_camera.Get());
        // Without icons the completion icon stays as authored.
        if (icons && !icons->empty()) {
            // Icons are dealt out in turn, and k advances just for spots that have a widget: with
            // 3 icons and 5 widgets they get icons 0, 1, 2, 0, 1.
            ui->SetCompleteIcon((*icons)[k].Get());
            k = (k + 1) % icons->size();
        }
        ui->gameObject()->SetActive(true);
    }
}

void FireController::ResetSpots() {
    _fireQuenched = false;
    CancelFireOutDelay();
    for (auto& ref : _spots) {
        FireSpotController* spot = ref.Get();
        if (!spot) continue;
        spot->isQuenched = false;
        if (FireSpotUI* ui = spot->SpotUi()) ui->gameObject()->SetActive(false);
        spot->ResetTimer();
    }
}

void FireController::DeactivateSpots() {
    for (auto& ref : _spots)
        if (FireSpotController* spot = ref.Get()) spot->Deactivate();
}

void FireController::CheckIfFireQuenched() {
    // One burning spot ends the check. A reference whose spot is gone counts as out, so it cannot
    // hold up the finish.
    for (auto& ref : _spots)
        if (FireSpotController* spot = ref.Get(); spot && !spot->isQuenched) return;
    // The latest all-out counts: an earlier pending one is dropped.
    _fireOutDelay.Cancel();
    // The delayed call can fire after this controller is destroyed, so it holds a reference and
    // looks the controller up again instead of capturing this.
    Engine::Ref<FireController> self(this);
    _fireOutDelay = MonoHelper::DelayCallback(GameConstants::Instance().DelayForFireQuenched(), [self] {
        FireController* fire = self.Get();
        if (!fire) return;
        if (FirePumpController* pump = fire->_firePump.Get()) {
            // Both flags are cleared before CheckWaterIfActive, which reads _isMouseDown to stop
            // the water. Listeners of OnFireQuenched then find the pump already off.
            pump->_isActive = false;
            pump->_isMouseDown = false;
            pump->CheckWaterIfActive();
        }
        fire->OnFireQuenched.Invoke();
    });
}

// Comes from the spot's widget when its bar has run down to 0, so it can arrive later than the
// check above, which reacts to the fire power itself.
void FireController::OnSpotQuenched(int id) {
    if (_sendFireSpotQuenchedEvent) OnFireSpontQuenchedEvent.Invoke(id);
}

}  // namespace Tavrick::Game::Levels::FireQuench
