/*
 * Runs one attempt at a level made of sublevels, from the drive to the fire being put out.
 * FirstRun takes up the chosen sublevel and puts the truck at its spawn point, Activate starts the
 * drive, the fire point's detection ends that stage, and the quenched fire completes the level;
 * Deactivate clears up. The truck, fire, checkpoints and key report through subscriptions held as
 * members, and resetting one is how an event is made to count once. Results go out through the
 * level's own events.
 */
#include "game/levels/main/LevelController.h"

#include <string>

#include "analytics/service/AnalyticProjectEventKeys.h"
#include "analytics/service/AnalyticsEvents.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/render/Camera.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/fire/FireController.h"
#include "game/levels/fire/FirePumpController.h"
#include "game/levels/main/LevelCheckPoints.h"
#include "game/levels/main/MainLevel.h"
#include "game/levels/main/MainLevelSettings.h"
#include "game/levels/main/NavigationSystemController.h"
#include "game/levels/main/PickUpChestRoomKey.h"
#include "game/levels/main/TrafficController.h"
#include "game/levels/main/WayBuilder.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/progression/SublevelNumber.h"
#include "game/levels/truck/FireTruckControllerV2.h"

namespace Tavrick::Game::Levels {

namespace {

// Null when the sublevel, its fire point or the pump is absent, so callers need a single check.
FireQuench::FirePumpController* PumpOf(const MainLevel* sub) {
    FireQuench::FireController* fire = sub ? sub->firePoint.Get() : nullptr;
    return fire ? fire->FirePump() : nullptr;
}

void ShowTapToPlay(bool show, bool upgrades) {
    if (auto* tap = Tavrick::Helpers::TapToPlay1::Instance())
        tap->Show(show, std::string(GameConstants::TapToPlayLabel), upgrades);
}

}  // namespace

void LevelController::Awake() {
    _analyticsManager = ServiceLocator::Get<Analytics::IAnalyticsManager>(true);
    if (!_fireTruck) _fireTruck = Engine::FindObjectOfType<FireTruckControllerV2>(true);
    if (!_fireTruck) Engine::Debug::LogError("LevelController: no truck in the scene");
    // A list filled beforehand is kept; otherwise the child sublevels are collected, inactive ones
    // too, in the order they are found.
    if (_subLevels.empty()) {
        for (MainLevel* sub : GetComponentsInChildren<MainLevel>(true)) {
            _subLevels.emplace_back(sub);
            sub->gameObject()->SetActive(false);
        }
    }
    // Stays null without a truck or camera controller, and is handed to the fire's Setup like
    // that.
    Engine::Camera* camera = nullptr;
    if (FireTruckControllerV2* truck = _fireTruck.Get())
        if (CameraController* controller = truck->cameraController.Get())
            camera = controller->GetComponent<Engine::Camera>();
    for (auto& ref : _subLevels) {
        MainLevel* sub = ref.Get();
        if (!sub) continue;
        if (FireQuench::FireController* fire = sub->firePoint.Get()) fire->Setup(_settings, camera);
        if (FireQuench::FirePumpController* pump = PumpOf(sub)) {
            pump->gameObject()->SetActive(true);
            pump->Deactivate();
        }
        // Each sublevel ends up switched off; Hook turns on just the selected one.
        sub->gameObject()->SetActive(false);
    }
}

// Stores the index and nothing more. It takes effect when Hook next asks Selected, which FirstRun
// brings about if the choice differs from the current sublevel.
void LevelController::SetSubLevel(int value) { _subLevelIndex = value; }

MainLevel* LevelController::Selected() {
    if (_subLevels.empty()) return nullptr;
    if (_subLevelIndex < 0 || _subLevelIndex >= TotalSubLevels()) {
        // Only bad scene data gets here: the level manager keeps the index in range.
        const int wrapped = WrapSublevelNumber(_subLevelIndex, TotalSubLevels());
        Engine::Debug::LogError("LevelController: sublevel " + std::to_string(_subLevelIndex) + " is not one of " +
                                std::to_string(TotalSubLevels()) + "; playing sublevel " + std::to_string(wrapped));
        // Stored back, so one bad index is logged once and not on every call.
        _subLevelIndex = wrapped;
    }
    return _subLevels[static_cast<size_t>(_subLevelIndex)].Get();
}

void LevelController::OnEnable() {
    // A finished level may be shown again, but its sublevel stays off and its events are not
    // listened to.
    if (_levelComplete) return;
    Hook();
}

void LevelController::OnDisable() { Unhook(); }

void LevelController::Hook() {
    // Remembered apart from the index, so Unhook switches off the sublevel that was turned on even
    // if SetSubLevel was called in between.
    _currentSubLevel = Selected();
    MainLevel* sub = _currentSubLevel.Get();
    if (!sub) return;
    sub->gameObject()->SetActive(true);
    if (FireQuench::FireController* fire = sub->firePoint.Get()) {
        _firePointDetected = fire->OnFirePointDetected.Subscribe([this] { OnFirePointDetect(); });
        _fireQuenched = fire->OnFireQuenched.Subscribe([this] { OnFireQuenchedHandler(); });
    }
    if (FireTruckControllerV2* truck = _fireTruck.Get()) {
        _horn = truck->OnSignalActivated.Subscribe(
            [this](const std::vector<Engine::RaycastHit>& hits) { OnFireTruckHornActivatedHandler(hits); });
        _firePointSwitched = truck->OnFirePointSwitched.Subscribe([this] { OnFirePointSwitchedHandler(); });
    }
}

// Releases what Hook took. The checkpoint, spot and crash subscriptions belong to Activate and are
// left alone, so they outlast a Hide and Show.
void LevelController::Unhook() {
    _firePointDetected.Reset();
    _fireQuenched.Reset();
    _horn.Reset();
    _firePointSwitched.Reset();
    if (MainLevel* sub = _currentSubLevel.Get()) sub->gameObject()->SetActive(false);
    SetWayActive(false);
}

void LevelController::SetWayActive(bool active) {
    if (WayBuilder* way = Way.Get()) way->gameObject()->SetActive(active);
}

void LevelController::FirstRun() {
    // Has to be cleared before the object is enabled: OnEnable skips Hook while it is set.
    _levelComplete = false;
    if (gameObject()->activeSelf()) {
        // Already enabled (first use under the manager): take up the sublevel chosen since.
        if (_currentSubLevel.Get() != (_subLevels.empty() ? nullptr : Selected()) || !_firePointDetected.Active()) {
            // Reached when the index now names another sublevel or the arrival listener is spent,
            // as after OnFirePointDetect. Unhook comes first, while _currentSubLevel still names
            // the old sublevel that has to be switched off.
            Unhook();
            Hook();
        }
    } else {
        gameObject()->SetActive(true);
    }
    if (FireTruckControllerV2* truck = _fireTruck.Get()) {
        truck->EnableCamera();
        truck->EnableSounds();
        truck->gameObject()->SetActive(true);
    }
    // Relies on the sublevel that Hook has set, either directly above or through OnEnable.
    ResetTruckInternal();
    if (FireQuench::FirePumpController* pump = PumpOf(_currentSubLevel.Get())) pump->Deactivate();
    if (MainLevel* sub = _currentSubLevel.Get())
        if (FireQuench::FireController* fire = sub->firePoint.Get()) fire->ResetSpots();
    // The upgrade panel is offered from the second level on.
    ShowTapToPlay(true, _currentLastLevel != 1);
}

void LevelController::ResetTruckInternal() {
    FireTruckControllerV2* truck = _fireTruck.Get();
    MainLevel* sub = _currentSubLevel.Get();
    if (!truck || !sub) return;
    // The truck is held frozen while it is moved and its view is reset. Without a spawn point it
    // keeps its place, and only the view is reset.
    truck->Freeze();
    if (Engine::Transform* spawn = sub->fireTruckSpawnPoint.Get()) {
        truck->transform()->SetPosition(spawn->position());
        // Drops the old rotation, tilt included, before the truck is turned to the spawn point's
        // direction.
        truck->transform()->SetRotation(Engine::Quaternion::identity());
        truck->transform()->SetForward(spawn->forward());
    }
    truck->ResetToDefaultView(false);
    truck->UnFreeze();
}

// Starts the drive in the sublevel that FirstRun prepared; without one, only the stage and the
// object's active state change. The subscriptions made here last until Deactivate, except the
// crash one, which the first crash ends.
void LevelController::Activate() {
    // Stage 1 is the drive and stage 2 the fire. Show reads it to decide whether the truck's
    // sounds come back.
    _currentStage = 1;
    gameObject()->SetActive(true);
    MainLevel* sub = _currentSubLevel.Get();
    if (!sub) return;
    if (FireQuench::LevelCheckPoints* checks = sub->checkPoints.Get())
        _checkPoint = checks->OnCheckPointTriggered.Subscribe([this](int id) { OnCheckPointTriggeredHandler(id); });
    FireQuench::FireController* fire = sub->firePoint.Get();
    if (fire) {
        _spotQuenched = fire->OnFireSpontQuenchedEvent.Subscribe([this](int id) { OnFireSpotQuenchedHandler(id); });
        fire->gameObject()->SetActive(true);
    }
    if (FireQuench::FirePumpController* pump = PumpOf(sub)) {
        pump->gameObject()->SetActive(true);
        pump->Deactivate();
    }
    if (TrafficController* traffic = sub->TrafficController.Get()) traffic->ResetAllCars();
    NavigationSystemController* navigation = sub->navigation.Get();
    if (navigation) navigation->Show();
    if (Engine::GameObject* barriers = sub->barrierGroup.Get()) barriers->SetActive(true);
    if (WayBuilder* way = Way.Get(); way && navigation) {
        // Rebuilt for each attempt, the spawn point first and then the arrows in their order:
        // three arrows give a way of four points.
        _wayPoints.clear();
        _wayPoints.push_back(sub->fireTruckSpawnPoint.Get());
        for (auto& arrow : navigation->Arrows()) _wayPoints.push_back(arrow.Get());
        way->Setup(_wayPoints);
    }
    if (fire) fire->ResetSpots();
    if (FireTruckControllerV2* truck = _fireTruck.Get()) {
        // Crashes are listened for only from here on, so contacts before play starts cannot fail
        // the level.
        _carCrush = truck->OnCarCrushAction.Subscribe([this] { CarCrush(); });
        truck->ChangeCabinView();
    }
}

void LevelController::CarCrush() {
    // Dropped before the event goes out, so an attempt fails once however many cars are hit. The
    // next Activate subscribes again.
    _carCrush.Reset();
    _onLevelFailed.Invoke();
}

// The event's name is the key's text with the id appended, so checkpoint 3 gives a name ending in
// "3"; the level number travels as a parameter. Nothing is sent without an analytics manager.
void LevelController::SendPointEvent(Analytics::AnalyticProjectEventKeys prefix, int id) {
    Analytics::IAnalyticsManager* analytics = _analyticsManager.Get();
    if (!analytics) return;
    Engine::Json::OrderedValue parameters = Engine::Json::OrderedValue::object();
    parameters[EnumToString(Analytics::AnalyticsProperties::pr_level)] = _currentLastLevel;
    analytics->CustomEvent(Analytics::KeyOf(prefix) + std::to_string(id), 0, parameters);
}

void LevelController::OnCheckPointTriggeredHandler(int id) { SendPointEvent(Analytics::AnalyticProjectEventKeys::tk_level_drive_point_, id); }

void LevelController::OnFireSpotQuenchedHandler(int id) { SendPointEvent(Analytics::AnalyticProjectEventKeys::tk_level_water_point_, id); }

// First half of the arrival: the truck is sent to the fire point and the drive stage is reported.
// The pump starts later, in OnFirePointSwitchedHandler, once the truck raises its switched event.
void LevelController::OnFirePointDetect() {
    MainLevel* sub = _currentSubLevel.Get();
    FireQuench::FirePumpController* pump = PumpOf(sub);
    // Without a pump the truck is still sent, with a null camera target.
    if (FireTruckControllerV2* truck = _fireTruck.Get()) truck->GotoFirePoint(pump ? pump->CameraTargetPoint() : nullptr);
    // The arrival counts once per attempt.
    _firePointDetected.Reset();
    if (sub)
        if (NavigationSystemController* navigation = sub->navigation.Get()) navigation->Hide();
    _onLevelStageComplete.Invoke();
    // Set after the event, so its listeners still find stage 1.
    _currentStage = 2;
}

// Second half of the arrival: the pump goes on, the drawn way disappears and the fire spots'
// interface appears.
void LevelController::OnFirePointSwitchedHandler() {
    ActivatePump();
    if (WayBuilder* way = Way.Get()) way->Hide();
    if (MainLevel* sub = _currentSubLevel.Get())
        if (FireQuench::FireController* fire = sub->firePoint.Get()) fire->ShowSpotsUI();
    // Shown for its own sake: nothing is granted.
    Wrappers::AdsWrapperManager& ads = Wrappers::AdsWrapperManager::Instance();
    if (ads.IsAnyAdsReady(PLACE::LevelStageComplete)) ads.ShowAds(PLACE::LevelStageComplete, nullptr);
}

void LevelController::ActivatePump() {
    if (FireQuench::FirePumpController* pump = PumpOf(_currentSubLevel.Get())) {
        pump->gameObject()->SetActive(true);
        pump->Activate();
    }
}

void LevelController::OnFireQuenchedHandler() {
    // Set before the events go out: a listener that hides and shows the level must already get the
    // finished form, without hooks and without the tap overlay.
    _levelComplete = true;
    _currentStage = 2;
    _fireQuenched.Reset();
    // Listeners hear that the level is complete before they hear that its last stage is.
    _onLevelComplete.Invoke();
    _onLevelStageComplete.Invoke();
}

// Hands the hits to the sublevel itself, while the truck's own horn event goes to the traffic
// through OnFireTruckHornActivatedHandler.
void LevelController::FireTruckSignalActivated(const std::vector<Engine::RaycastHit>& hits) {
    if (MainLevel* sub = _currentSubLevel.Get()) sub->FireTruckSignalActivated(hits);
}

void LevelController::OnFireTruckHornActivatedHandler(const std::vector<Engine::RaycastHit>& hits) {
    if (MainLevel* sub = _currentSubLevel.Get())
        if (TrafficController* traffic = sub->TrafficController.Get()) traffic->FireTruckSignalActivated(hits);
}

// Ends the attempt for good, unlike Hide, which keeps what Show needs to go on. It also works when
// the level is already hidden.
void LevelController::Deactivate() {
    DisableDropKeys();
    SetWayActive(false);
    FireTruckControllerV2* truck = _fireTruck.Get();
    if (truck) {
        truck->DisableSounds();
        truck->DisableCamera();
    }
    // Unhook does not release these two, so disabling the object would leave them listening.
    _checkPoint.Reset();
    _spotQuenched.Reset();
    _firePointDetected.Reset();
    _fireQuenched.Reset();
    MainLevel* sub = _currentSubLevel.Get();
    if (sub) {
        // A fire put out in this attempt must not end the next one.
        if (FireQuench::FireController* fire = sub->firePoint.Get()) fire->CancelFireOutDelay();
        if (FireQuench::FirePumpController* pump = PumpOf(sub)) pump->Deactivate();
        if (NavigationSystemController* navigation = sub->navigation.Get()) navigation->Hide();
        if (Engine::GameObject* barriers = sub->barrierGroup.Get()) barriers->SetActive(false);
    }
    _carCrush.Reset();
    // FirstRun switches the truck on again.
    if (truck) truck->gameObject()->SetActive(false);
    // Comes last: if the object was active, this runs OnDisable, and Unhook then switches the
    // sublevel off.
    gameObject()->SetActive(false);
}

void LevelController::Show() {
    // The overlay is updated even when the level is already visible; the rest is for a hidden
    // level only.
    ShowTapToPlay(!_levelComplete, true);
    if (gameObject()->activeSelf()) return;
    // Enabling runs Hook through OnEnable unless the level is complete.
    gameObject()->SetActive(true);
    if (FireTruckControllerV2* truck = _fireTruck.Get()) {
        // Sounds return only for the drive; the camera is needed in both stages.
        if (_currentStage == 1) truck->EnableSounds();
        truck->EnableCamera();
    }
    if (_levelComplete) {
        MainLevel* sub = _currentSubLevel.Get();
        if (FireQuench::FireController* fire = sub ? sub->firePoint.Get() : nullptr) fire->DeactivateSpots();
        if (FireQuench::FirePumpController* pump = PumpOf(sub)) pump->Deactivate();
    }
}

// Puts the level out of sight but keeps the stage, the truck object and Activate's subscriptions,
// so Show can pick the attempt up again.
void LevelController::Hide() {
    if (auto* tap = Tavrick::Helpers::TapToPlay1::Instance()) {
        tap->disableTapToPlay = true;
        tap->Hide(false);
    }
    if (FireTruckControllerV2* truck = _fireTruck.Get()) {
        truck->DisableSounds();
        truck->DisableCamera();
    }
    gameObject()->SetActive(false);
    SetWayActive(false);
}

void LevelController::CompleteLevel() { _onLevelComplete.Invoke(); }

// Puts at most one key into the sublevel's slot: while one is held, further calls do nothing.
void LevelController::EnableDropKeys() {
    if (_chestRoomKey) return;
    MainLevel* sub = _currentSubLevel.Get();
    Engine::Transform* slot = sub ? sub->chestRoomKeySlot.Get() : nullptr;
    const Engine::Prefab* prefab = _settings ? _settings->ChestRoomKeyPrefab() : nullptr;
    if (!slot || !prefab) {
        Engine::Debug::LogWarning("LevelController: no key slot or key template; no key dropped");
        return;
    }
    Engine::GameObject* key = Engine::Instantiate(*prefab, slot);
    auto* pickUp = key ? key->GetComponent<Core::PickUpChestRoomKey>() : nullptr;
    if (!pickUp) {
        Engine::Debug::LogError("LevelController: the key template has no PickUpChestRoomKey");
        // An instance that cannot report its pick-up must not stay behind in the slot.
        if (key) Engine::Destroy(key);
        return;
    }
    _chestRoomKey = pickUp;
    _keyPickUp = pickUp->OnPickUp.Subscribe([this] { OnChestRoomPickUpHandlder(); });
    // The slot is the key's parent; the direction is set explicitly to match it.
    key->transform()->SetForward(slot->forward());
}

void LevelController::OnChestRoomPickUpHandlder() {
    // One key is collected once. Its object is passed on and stays held until DisableDropKeys, so
    // no second key drops before then.
    _keyPickUp.Reset();
    if (Core::PickUpChestRoomKey* key = _chestRoomKey.Get()) _onKeyCollected.Invoke(key->gameObject());
}

void LevelController::DisableDropKeys() {
    // The listener goes first, so a key awaiting destruction can no longer be collected. With no
    // key held, this method changes nothing.
    _keyPickUp.Reset();
    if (Core::PickUpChestRoomKey* key = _chestRoomKey.Get()) Engine::Destroy(key->gameObject());
    // Destruction waits for the frame's end; the level holds no key from now on.
    _chestRoomKey = nullptr;
}

}  // namespace Tavrick::Game::Levels
