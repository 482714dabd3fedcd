#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/sublevels/overload/WaterTruckData.h"

namespace Engine {
class ParticleSystem;
class Renderer;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Tavrick::Sublevels {

/// The truck that drives under the tank: its open tank body fills with water (the water
/// volume's local z scale), its sides glow as the water nears the brim, and it bursts apart when
/// over-filled.
class H2OFireTruck : public Engine::Behaviour {
public:
    /// The scale from which the sides start to glow.
    static constexpr float GlowFrom = 0.65f;

    Engine::Ref<Engine::Renderer> _defaultBackBody;
    Engine::Ref<Engine::GameObject> _waterBody;
    Engine::Ref<Engine::Rigidbody> _bodyFrontSide;
    Engine::Ref<Engine::Rigidbody> _bodyBackSide;
    Engine::Ref<Engine::Rigidbody> _bodyForwardSide;
    Engine::Ref<Engine::ParticleSystem> _waterBlowUpEffect;
    Engine::Ref<Engine::Renderer> _waterArea;
    /// The point the tank's splash follows.
    Engine::Ref<Engine::Transform> constraintTarget;
    float _startHeightValue = 0.0f;
    Engine::Vector3 _fillScale{1, 1, 1};
    Engine::Ref<Engine::Renderer> _bortRenderer;
    WaterTruckData _data;

    Engine::Renderer* WaterArea() const { return _waterArea.Get(); }

    /// Ready for a turn that fills from `startProgress` to `endProgress`: the closed body hidden,
    /// the sides unlit, the water at its start height.
    void Initialize(const WaterTruckData& data, float startProgress, float endProgress);
    /// Moves the truck to `target`'s position; `callback` runs on arrival.
    void MoveTo(Engine::Transform& target, float duration, std::function<void()> callback, Engine::Ease ease);
    /// Shows `progress` of `end` as the water's height (more than full when over-filled).
    void UpdateWaterFill(float progress, float end);
    /// The sides glow from the start colour toward the burst colour above `GlowFrom`.
    void UpdateTruckSides();
    /// The body parts fly apart and the water drops out.
    void BlowUp();
    void HideTruckBody(const std::function<void()>& callback);
    void ShowTruckBody(const std::function<void()>& callback);

    void Awake() override;
    void OnDestroy() override;

private:
    void SetWaterHeight(float z);
    void SetSidesColor(Engine::Color color);

    Engine::Tween _move;
    Engine::Tween _waterDrop;
};

}  // namespace Tavrick::Sublevels
