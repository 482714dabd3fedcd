/*
 * Animates the truck from values handed in by its caller. `Initialize` must come first in a turn,
 * since it stores the colours, durations and start height the other methods use. The water
 * volume's local z scale is the shared state: filling writes it, the side glow reads it back, and
 * the burst tweens it down to zero. Parts that are not assigned are skipped.
 */
#include "game/sublevels/overload/H2OFireTruck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "framework/utils/MathUtils.h"
#include "game/levels/data/GameConstants.h"

namespace Tavrick::Sublevels {

void H2OFireTruck::Awake() {
    // An assigned renderer wins; otherwise the one on the back body part is used for the glow.
    if (!_bortRenderer)
        if (Engine::Rigidbody* back = _bodyBackSide.Get())
            _bortRenderer = back->GetComponent<Engine::Renderer>();
    // The closed body starts out visible and stays so until `Initialize` hides it.
    if (Engine::Renderer* body = _defaultBackBody.Get()) {
        if (Engine::Material* material = body->sharedMaterial())
            material->SetColor(GameConstants::BaseColorToonShaderProperty(), Engine::Color::white());
        body->gameObject()->SetActive(true);
    }
    if (Engine::ParticleSystem* effect = _waterBlowUpEffect.Get()) effect->gameObject()->SetActive(false);
}

// Both tweens act on this truck, so they are ended together with it.
void H2OFireTruck::OnDestroy() {
    _move.Kill();
    _waterDrop.Kill();
}

// Changes z only; x and y keep the value 1 that `Initialize` puts into `_fillScale`.
void H2OFireTruck::SetWaterHeight(float z) {
    Engine::Renderer* area = _waterArea.Get();
    if (!area) return;
    _fillScale.z = z;
    area->transform()->SetLocalScale(_fillScale);
}

void H2OFireTruck::SetSidesColor(Engine::Color color) {
    if (Engine::Renderer* sides = _bortRenderer.Get())
        if (Engine::Material* material = sides->sharedMaterial())
            material->SetColor(GameConstants::EmissionColorShaderProperty(), color);
}

// `_data` is stored first because the side colour below is read from it. The start height is a
// share of the capacity: 0.1 of 0.4 gives 0.25.
void H2OFireTruck::Initialize(const WaterTruckData& data, float startProgress, float endProgress) {
    _data = data;
    _fillScale = {1, 1, 1};
    HideTruckBody({});
    SetSidesColor(_data.truckSidesBlowupStartColor);
    // A truck without capacity starts (and stays) at its floor.
    _startHeightValue = endProgress != 0.0f ? startProgress / endProgress : 0.0f;
    SetWaterHeight(_startHeightValue);
}

void H2OFireTruck::MoveTo(Engine::Transform& target, float duration, std::function<void()> callback,
                          Engine::Ease ease) {
    // A new order replaces a move still under way, so two tweens never pull at the same transform.
    _move.Kill();
    _move = Engine::Tweens::Move(transform(), target.position(), duration).SetEase(ease);
    Engine::Ref<H2OFireTruck> self(this);
    _move.OnComplete([self, callback = std::move(callback)] {
        // The handle is cleared before the callback runs, because the callback may order the next
        // move; clearing afterwards would drop the new tween's handle. The callback is called even
        // if the truck no longer exists.
        if (H2OFireTruck* truck = self.Get()) truck->_move = {};
        if (callback) callback();
    });
}

void H2OFireTruck::UpdateWaterFill(float progress, float end) {
    // A truck without capacity shows nothing: the remap would divide by zero.
    if (end == 0.0f) return;
    // Maps 0..`end` onto `_startHeightValue`..1. With a capacity of 0.4 and a start height of 0, a
    // progress of 0.2 gives a height of 0.5.
    SetWaterHeight(Utils::MathUtils::Remap(progress, 0.0f, end, _startHeightValue, 1.0f));
}

// Reads the height back from the water volume, so it must run after `UpdateWaterFill` to match the
// same frame. Below `GlowFrom` the colour is left as it was.
void H2OFireTruck::UpdateTruckSides() {
    const Engine::Renderer* area = _waterArea.Get();
    if (!area) return;
    const float scale = area->transform()->localScale().z;
    if (scale < GlowFrom) return;
    // The range from `GlowFrom` to 1 is stretched to 0..1: a height of 0.825 gives 0.175 / 0.35 =
    // 0.5, halfway between the two colours.
    SetSidesColor(Engine::Color::Lerp(_data.truckSidesBlowupStartColor, _data.truckSidesBlowupColor,
                                      (scale - GlowFrom) / (1.0f - GlowFrom)));
}

void H2OFireTruck::BlowUp() {
    // Each part in its own frame: the back falls back, the forward side swings out, the front
    // jumps up.
    if (Engine::Rigidbody* back = _bodyBackSide.Get()) {
        // A kinematic body does not react to forces, so this has to be switched off before the
        // impulse.
        back->SetIsKinematic(false);
        back->AddRelativeForce({0, 0, -3}, Engine::ForceMode::Impulse);
    }
    if (Engine::Rigidbody* side = _bodyForwardSide.Get()) {
        side->SetIsKinematic(false);
        side->AddRelativeForce({2, 0, 0}, Engine::ForceMode::Impulse);
    }
    if (Engine::Rigidbody* front = _bodyFrontSide.Get()) {
        front->SetIsKinematic(false);
        front->AddRelativeForce({0, 6, 0}, Engine::ForceMode::Impulse);
    }
    Engine::Renderer* area = _waterArea.Get();
    // Without a water volume the parts still fly, but neither the water drop nor its particle
    // effect is started.
    if (!area) return;
    _waterDrop.Kill();
    Engine::Ref<H2OFireTruck> self(this);
    // Starts from the height currently shown, so the water sinks without a jump even when it stood
    // above the brim.
    _waterDrop = Engine::Tweens::Float(area->transform()->localScale().z, 0.0f, _data.blowupWaterDropDuration,
                                       [self](float z) {
                                           if (H2OFireTruck* truck = self.Get()) truck->SetWaterHeight(z);
                                       })
                     .SetEase(Engine::Ease::Linear)
                     .SetTarget(this)
                     .OnStart([self] {
                         H2OFireTruck* truck = self.Get();
                         Engine::ParticleSystem* effect = truck ? truck->_waterBlowUpEffect.Get() : nullptr;
                         if (!effect) return;
                         effect->gameObject()->SetActive(true);
                         effect->Play(true);
                     });
}

// The change is immediate, and the callback runs before this call returns.
void H2OFireTruck::HideTruckBody(const std::function<void()>& callback) {
    if (Engine::Renderer* body = _defaultBackBody.Get()) body->gameObject()->SetActive(false);
    if (callback) callback();
}

void H2OFireTruck::ShowTruckBody(const std::function<void()>& callback) {
    if (Engine::Renderer* body = _defaultBackBody.Get()) body->gameObject()->SetActive(true);
    if (callback) callback();
}

}  // namespace Tavrick::Sublevels
