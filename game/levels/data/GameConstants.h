#pragma once

#include <string_view>

#include "engine/core/Resources.h"
#include "engine/physics/LayerMask.h"

namespace Tavrick {

/// Tuning the levels share (built-in resource "GameConstants"): durations and delays of the
/// level flow, the hose and the tangle level, the master audio volume, shared tag texts and
/// shader property ids. One asset is held for the process from first use.
class GameConstants : public Engine::ScriptableObject {
public:
    static constexpr std::string_view Path = "GameConstants";
    static constexpr std::string_view Untagged = "Untagged";
    static constexpr std::string_view PlayerTag = "Player";
    static constexpr std::string_view TrafficCarsTag = "TrafficCars";
    static constexpr std::string_view GroundTag = "Ground";
    static constexpr std::string_view HydrantTag = "Hydrant";
    static constexpr std::string_view RopeDragger = "RopeDragger";
    static constexpr std::string_view GearHandleTag = "GearHandle";
    static constexpr std::string_view TapToPlayLabel = "TAP TO PLAY";
    static constexpr std::string_view LevelPrefix = "level";

    /// Shader property ids, computed once from "_BaseColor", "_Color" and "_EmissionColor".
    static int BaseColorToonShaderProperty();
    static int ColorShaderProperty();
    static int EmissionColorShaderProperty();

    float firePumpLookSpeed = 0.1f;
    float _levelCompleteDelay = 1.5f;
    int _numCoinsReward = 50;
    float _snapHydrantDuration = 1.0f;
    float _draggerDisconnectDuration = 1.0f;
    float _tangleLevelDragThreshould = 0.3f;
    float lerpDragSpeed = 4.0f;
    float delayToLevelComplete = 2.0f;
    float dragHeight = 2.0f;
    /// A layer mask, as its integer.
    int _carTrafficMask = 0;
    int _totalLevels = 0;
    float _moveByPathDuration = 2.0f;
    float _globalAudioVolume = 0.5f;
    float _firePumpHorizontalAngle = 0.0f;
    float _firePumpVerticalAngle = 0.0f;
    float _delayForFireQuenched = 2.0f;
    float _fireSpotUIHideDuration = 0.5f;
    float _fireSpotUIProgressDuration = 0.25f;
    float _fireSpotUIWowWordAppearDuration = 0.5f;
    float _fireSpotUIWowWordHideDuration = 0.5f;

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, firePumpLookSpeed, _levelCompleteDelay, _numCoinsReward,
                         _snapHydrantDuration, _draggerDisconnectDuration, _tangleLevelDragThreshould, lerpDragSpeed,
                         delayToLevelComplete, dragHeight, _carTrafficMask, _totalLevels, _moveByPathDuration,
                         _globalAudioVolume, _firePumpHorizontalAngle, _firePumpVerticalAngle, _delayForFireQuenched,
                         _fireSpotUIHideDuration, _fireSpotUIProgressDuration, _fireSpotUIWowWordAppearDuration,
                         _fireSpotUIWowWordHideDuration)

    /// The held asset: on first use "GameConstants" from the built-in resources (the class
    /// defaults, with a warning, when there is none), enabled at once.
    static GameConstants& Instance();
    /// Holds `asset` as the one instance and enables it (the master volume follows
    /// `_globalAudioVolume`). A second asset while one is held is refused, logged, and false
    /// comes back: the held one stays.
    static bool Adopt(GameConstants* asset);
    /// Forgets the held asset (test fixtures).
    static void ResetForTests();

    /// Sets the engine's master volume to `_globalAudioVolume`.
    void OnEnable();

    int TotalLevels() const { return _totalLevels; }
    float MoveByPathDuration() const { return _moveByPathDuration; }
    Engine::LayerMask CarTrafficMask() const { return Engine::LayerMask(_carTrafficMask); }
    float GlobalAudioVolume() const { return _globalAudioVolume; }
    float FirePumpVerticalAngle() const { return _firePumpVerticalAngle; }
    float FirePumpHorizontalAngle() const { return _firePumpHorizontalAngle; }
    float DelayForFireQuenched() const { return _delayForFireQuenched; }
    float TangleLevelDragThreshould() const { return _tangleLevelDragThreshould; }
    float SnapHydrantDuration() const { return _snapHydrantDuration; }
    float DraggerDisconnectDuration() const { return _draggerDisconnectDuration; }
    float LevelCompleteDelay() const { return _levelCompleteDelay; }
    int NumCoinsReward() const { return _numCoinsReward; }
    float FireSpotUiHideDuration() const { return _fireSpotUIHideDuration; }
    float FireSpotUiProgressDuration() const { return _fireSpotUIProgressDuration; }
    float FireSpotUiWowWordHideDuration() const { return _fireSpotUIWowWordHideDuration; }
    float FireSpotUiWowWordAppearDuration() const { return _fireSpotUIWowWordAppearDuration; }
};

}  // namespace Tavrick
