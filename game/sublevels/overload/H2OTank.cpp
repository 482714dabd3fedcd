/*
 * Keeps the amount of water left and shows it as the height of the water volume. A caller sets the
 * maximum, resets the tank, then attaches the truck, because the reset detaches the splash's
 * previous target. While pouring, `GetFillOutProgress` takes water out each frame and
 * `UpdateFillOutWater` then shows the new amount.
 */
#include "game/sublevels/overload/H2OTank.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PositionConstraint.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/sublevels/overload/H2OFireTruck.h"

namespace Tavrick::Sublevels {

void H2OTank::Awake() {
    // Keeps the authored x and y scale, as later updates replace only z.
    if (Engine::Transform* water = _water.Get()) _waterScale = water->localScale();
    Engine::Debug::Log("start water tank size:" +
                           std::to_string(static_cast<int>(std::lround(_currentWaterAmount * 100.0f))) + "%",
                       this);
}

void H2OTank::SetMaxFill(float maxFill) {
    // Outside data: a share that is not a number plays as an empty tank.
    const float value = std::isfinite(maxFill) ? Engine::Mathf::Clamp01(maxFill) : 0.0f;
    // Both values are set, so the tank is full by its own measure. `_isEmpty` is left alone until
    // `ResetTank` or the next pour.
    _currentMaxFill = value;
    _currentWaterAmount = value;
    UpdateFillOutWater();
}

void H2OTank::ResetTank() {
    // The index is checked against the current sources, since there may be no truck attached yet.
    if (Engine::PositionConstraint* splash = _dropWaterEffect.Get())
        if (_constraintIndex >= 0 && _constraintIndex < splash->sourceCount())
            splash->RemoveSource(_constraintIndex);
    _constraintIndex = -1;
    _isEmpty = false;
    _currentWaterAmount = _currentMaxFill;
    CloseCrane();
    UpdateFillOutWater();
    if (Engine::Transform* water = _water.Get()) water->gameObject()->SetActive(true);
}

// Remembers the index of the added source so that `ResetTank` can remove exactly this one.
void H2OTank::SetTruckWater(H2OFireTruck& truck) {
    Engine::PositionConstraint* splash = _dropWaterEffect.Get();
    Engine::Transform* target = truck.constraintTarget.Get();
    if (!splash || !target) return;
    _constraintIndex = splash->AddSource({target, 1.0f});
    splash->constraintActive = true;
}

void H2OTank::ShowCrane(bool shown) {
    if (Engine::Renderer* stream = _waterStream.Get())
        if (stream->gameObject()->activeSelf() != shown) stream->gameObject()->SetActive(shown);
    if (Engine::PositionConstraint* splash = _dropWaterEffect.Get())
        if (splash->gameObject()->activeSelf() != shown) splash->gameObject()->SetActive(shown);
}

// Asking an empty tank to pour also hides a stream that was still showing.
void H2OTank::OpenCrane() {
    if (_isEmpty) {
        CloseCrane();
        return;
    }
    ShowCrane(true);
}

void H2OTank::CloseCrane() {
    ShowCrane(false);
}

// Moves the amount toward zero without passing it: at speed 0.5, a frame of 0.02 s takes 0.01.
// From a start of 0.8 that returns 0.01 / 0.8 = 0.0125. The water's height is not updated here.
float H2OTank::GetFillOutProgress(float speed) {
    _currentWaterAmount =
        Engine::Mathf::MoveTowards(_currentWaterAmount, 0.0f, Engine::Time::deltaTime * speed);
    _isEmpty = _currentWaterAmount <= 0.0f;
    // Equal values mean the water's visibility is out of date, so it is switched only when the
    // tank changes between empty and not empty.
    if (Engine::Transform* water = _water.Get())
        if (water->gameObject()->activeSelf() == _isEmpty) water->gameObject()->SetActive(!_isEmpty);
    // A tank that started empty has nothing left to give: all of it has gone.
    if (!(_currentMaxFill > 0.0f)) return 1.0f;
    return (_currentMaxFill - _currentWaterAmount) / _currentMaxFill;
}

void H2OTank::UpdateFillOutWater() {
    Engine::Transform* water = _water.Get();
    if (!water) return;
    _waterScale.z = _currentWaterAmount;
    water->SetLocalScale(_waterScale);
}

}  // namespace Tavrick::Sublevels
