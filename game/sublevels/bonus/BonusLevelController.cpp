#include "game/sublevels/bonus/BonusLevelController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/IVehicleController.h"
#include "engine/physics/Rigidbody.h"
#include "framework/config/Constants.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/extensions/ShowHide.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/camera/CameraController.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/progression/LevelsManager.h"
#include "game/levels/progression/SublevelNumber.h"
#include "game/levels/truck/FireTruckControllerV2.h"
#include "game/sublevels/bonus/BonusLevel.h"

namespace Tavrick::Sublevels {

using Game::Levels::CameraController;
using Game::Levels::CameraState;
using Game::Levels::FireTruckControllerV2;

namespace {

constexpr const char* kCollectItem = "collect bonus coin";
constexpr const char* kFailItem = "bonus level fail";

}  // namespace

void BonusLevelController::Awake() {
    if (_subLevels.empty()) {
        for (BonusLevel* road : GetComponentsInChildren<BonusLevel>(true)) {
            _subLevels.emplace_back(road);
            road->gameObject()->SetActive(false);
        }
    }
    if (!Truck()) Engine::Debug::LogError("BonusLevelController: no truck in the scene", this);
}

FireTruckControllerV2* BonusLevelController::Truck() {
    // Also before the level first wakes: the level manager keeps level objects hidden until played.
    if (!_fireTruck) _fireTruck = Engine::FindObjectOfType<FireTruckControllerV2>(true);
    return _fireTruck.Get();
}

Tavrick::Currency::ICurrencyManager* BonusLevelController::Wallet() {
    if (!Currency) Currency = ServiceLocator::Get<Tavrick::Currency::ICurrencyManager>(true);
    return Currency.Get();
}

BonusLevel* BonusLevelController::Selected() {
    if (_subLevels.empty()) {
        Engine::Debug::LogError("BonusLevelController: no roads; nothing to drive", this);
        return nullptr;
    }
    if (_subLevelIndex < 0 || _subLevelIndex >= TotalSubLevels()) {
        // Only bad data gets here: the level manager keeps the index in range.
        const int wrapped = Game::Levels::WrapSublevelNumber(_subLevelIndex, TotalSubLevels());
        Engine::Debug::LogError("BonusLevelController: road " + std::to_string(_subLevelIndex) + " is not one of " +
                                    std::to_string(TotalSubLevels()) + "; driving road " + std::to_string(wrapped),
                                this);
        _subLevelIndex = wrapped;
    }
    return _subLevels[static_cast<size_t>(_subLevelIndex)].Get();
}

void BonusLevelController::FirstRun() {
    // 1. A still truck and a fresh run.
    StuckStartTime = 0;
    FireTruckControllerV2* truck = Truck();
    if (truck) {
        truck->gameObject()->SetActive(true);
        truck->Freeze();
    }
    enableInput = false;
    _levelComplete = false;
    gameObject()->SetActive(true);

    BonusLevel* road = Selected();
    if (BonusLevel* previous = _currentRoad.Get(); previous && previous != road) previous->gameObject()->SetActive(false);
    _currentRoad = road;

    // 2. The truck at the start.
    if (truck && road) {
        if (Engine::Transform* start = road->StartPoint.Get()) {
            truck->transform()->SetPosition(start->position());
            truck->transform()->SetRotation(start->rotation());
        }
        if (Engine::IVehicleController* vehicle = truck->_controller.Get())
            if (Engine::Rigidbody* body = vehicle->rigidbody()) {
                body->SetVelocity(Engine::Vector3::zero());
                body->SetAngularVelocity(Engine::Vector3::zero());
            }
        truck->EnableCamera();
        // The camera back at its start view, so that the bonus view of `Activate` is a change and
        // turns the driving on also after a crash or a restart.
        truck->ResetToDefaultView(false);
        truck->UnFreeze();
    }

    // 3. The road and its coins.
    _collectCoin.Reset();
    if (road) {
        road->gameObject()->SetActive(true);
        road->StartLevel();
        _collectCoin = road->OnCollectCoinAction.Subscribe([this](int count) { OnCollectCoin(count); });
    }

    // 4. The overlay.
    if (auto* tap = Tavrick::Helpers::TapToPlay1::Instance())
        tap->Show(true, std::string(GameConstants::TapToPlayLabel), true);
}

Game::Levels::PendingProgress* BonusLevelController::Pending() {
    auto* levels = ServiceLocator::Get<Game::Levels::LevelsManager>(true);
    return levels ? &levels->Pending() : nullptr;
}

void BonusLevelController::Activate() {
    CollectedCoins = 0;
    _runActive = true;
    // The run's coins are held apart in the save until the finish: a run that never finishes
    // (a kill, a quit) gives them back at the next start.
    if (auto* pending = Pending()) pending->Hold(Game::Levels::PendingProgress::BonusRun, _currentLastLevel, 0);
    enableInput = true;
    FireTruckControllerV2* truck = Truck();
    if (!truck) return;
    _carCrush = truck->OnCarCrushAction.Subscribe([this] { CarCrush(); });
    // In this view the truck turns its driving on with the bonus speed.
    if (CameraController* camera = truck->cameraController.Get()) camera->ChangeState(CameraState::BackFireTruckBonus, true, 0);
    truck->UnFreeze();
}

void BonusLevelController::OnCollectCoin(int count) {
    // A coin picked up before the finish that lands after it belongs to the won run: kept.
    if (_levelComplete) {
        _lastKept += count;
        if (Tavrick::Currency::ICurrencyManager* wallet = Wallet())
            wallet->AddCurrency(CURRENCY::Coins, count, REASON::Project, kCollectItem, PLACE::Progress);
        return;
    }
    // One that lands after its run was lost or left (a crash, a restart, under the next run's
    // overlay) counts for nothing: that run's coins are settled already.
    if (!_runActive) return;
    CollectedCoins += count;
    if (auto* pending = Pending()) pending->Hold(Game::Levels::PendingProgress::BonusRun, _currentLastLevel, CollectedCoins);
    if (Tavrick::Currency::ICurrencyManager* wallet = Wallet())
        wallet->AddCurrency(CURRENCY::Coins, count, REASON::Project, kCollectItem, PLACE::Progress);
}

void BonusLevelController::TakeBack() {
    _runActive = false;
    if (auto* pending = Pending()) pending->Take(Game::Levels::PendingProgress::BonusRun);
    _lastTakenBack = CollectedCoins;
    _lastKept = 0;
    _lastRunKept = false;
    // A refusal (short balance) is not repeated: the run's count is cleared all the same.
    if (Tavrick::Currency::ICurrencyManager* wallet = Wallet())
        wallet->RemoveCurrency(CURRENCY::Coins, CollectedCoins, REASON::Project, kFailItem, PLACE::Project);
    CollectedCoins = 0;
}

void BonusLevelController::CarCrush() {
    _carCrush.Reset();
    _collectCoin.Reset();
    TakeBack();
    _onLevelFailed.Invoke();
}

void BonusLevelController::Win() {
    _lastKept = CollectedCoins;
    _lastTakenBack = 0;
    _lastRunKept = true;
    // The player keeps the coins: the run is confirmed in the same write as the coins.
    _runActive = false;
    if (auto* pending = Pending()) pending->Take(Game::Levels::PendingProgress::BonusRun);
    CollectedCoins = 0;
    _levelComplete = true;
    // A won run cannot crash any more.
    _carCrush.Reset();
    if (FireTruckControllerV2* truck = Truck()) truck->Freeze();
    _onLevelComplete.Invoke();
}

void BonusLevelController::Update() {
    FireTruckControllerV2* truck = _fireTruck.Get();
    if (!truck) return;
    // 1. Passed once the finish point lies behind the truck.
    if (BonusLevel* road = _currentRoad.Get(); road && !_levelComplete)
        if (Engine::Transform* finish = road->FinishPoint.Get()) {
            Engine::Transform* t = truck->transform();
            const Engine::Vector3 toFinish = (finish->position() - t->position()).normalized();
            if (Engine::Vector3::Angle(toFinish, t->forward()) > FinishAngle) Win();
        }
    // 2. The stuck watch, in real time (it runs under the overlay too).
    const float speed = truck->CurrSpeed();
    const float now = static_cast<float>(Engine::Time::realtimeSinceStartup);
    if (speed < StuckSpeed && StuckStartTime == 0) {
        StuckStartTime = now;
    } else if (speed > StuckSpeed) {
        StuckStartTime = 0;
        SetBlink(false);
    }
    if (StuckStartTime != 0 && now - StuckStartTime > StuckDelay) SetBlink(true);
}

std::string BonusLevelController::LastRunText() const {
    if (!_lastRunKept) return "bonus coins " + std::to_string(_lastTakenBack) + " taken back";
    return "bonus coins +" + std::to_string(_lastKept) + " kept";
}

void BonusLevelController::SetBlink(bool shown) { SetShown(RestartBlinkObj, shown); }

void BonusLevelController::Deactivate() {
    // 1. A run left before the finish (restart, skip, next level) gives its coins back.
    if (CollectedCoins > 0) TakeBack();
    // 2. The truck stops.
    FireTruckControllerV2* truck = Truck();
    if (truck) truck->DisableSounds();
    _carCrush.Reset();
    if (truck) {
        truck->Freeze();
        // The next level kind may not drive: it must not look through the truck's camera.
        truck->DisableCamera();
        truck->gameObject()->SetActive(false);
    }
    _collectCoin.Reset();
    gameObject()->SetActive(false);
    SetBlink(false);
    StuckStartTime = 0;
}

void BonusLevelController::Show() {
    // A won level stays on its level-complete screen; a run that was not won starts again from
    // the start through the level manager.
    if (!_levelComplete) {
        if (auto* tap = Tavrick::Helpers::TapToPlay1::Instance())
            tap->Show(true, std::string(GameConstants::TapToPlayLabel), true);
        if (auto* levels = ServiceLocator::Get<Game::Levels::LevelsManager>(true)) levels->NextLevel();
    }
    SetBlink(false);
    if (gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
    if (FireTruckControllerV2* truck = Truck()) {
        truck->gameObject()->SetActive(true);
        truck->EnableCamera();
        truck->EnableSounds();
        truck->UnFreeze();
    }
}

void BonusLevelController::Hide() {
    if (auto* tap = Tavrick::Helpers::TapToPlay1::Instance()) {
        tap->disableTapToPlay = true;
        tap->Hide(false);
    }
    if (FireTruckControllerV2* truck = Truck()) {
        truck->DisableSounds();
        truck->DisableCamera();
    }
    gameObject()->SetActive(false);
}

void BonusLevelController::CompleteLevel() {
    // As at the finish: the coins stay, so leaving the completed level takes nothing back.
    if (_levelComplete) {
        _onLevelComplete.Invoke();
        return;
    }
    Win();
}

void BonusLevelController::OnDisable() {
    if (BonusLevel* road = _currentRoad.Get()) road->gameObject()->SetActive(false);
}

void BonusLevelController::OnDestroy() {
    if (CollectedCoins > 0) TakeBack();
    _carCrush.Reset();
    _collectCoin.Reset();
}

}  // namespace Tavrick::Sublevels
