#pragma once

// Camera, motion and material helpers designers attach to cameras, canvases, images and
// scene objects.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

namespace Engine {
class Camera;
class Graphic;
class Image;
class Material;
class MeshFilter;
class RenderTexture;
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Tavrick::Components {

/// Fits an orthographic camera to a target resolution: the height always, the width too when
/// the screen is narrower than the target.
class ScreenAdjust : public Engine::Behaviour {
public:
    float TargetWidth = 1920, TargetHeight = 1080, PixelsPerUnit = 100;
    Engine::Ref<Engine::Camera> currentCamera;

protected:
    void Awake() override;
    void Start() override;
};

class PerspectiveCameraSetup : public Engine::Behaviour {
public:
    float _xAngle = 0;
    Engine::Ref<Engine::Transform> _lookTarget;
    bool _lockLookAt = false;
    Engine::Vector3 _shiftPos;
    Engine::Vector3 _upAxis{0, 0, 1};

protected:
    void LateUpdate() override;
};

class FollowTarget : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> target;
    float lerpTime = 0;
    bool unscaledTime = false;
    bool FollowX = true, FollowY = true, FollowZ = true;

protected:
    void Update() override;

private:
    Engine::Vector3 _destinationPosition;
};

/// Turns towards the target's yaw only while more than `angleSnap` degrees off it.
class FollowRotationToTarget : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> targetPosition;
    Engine::Ref<Engine::Transform> targetRotation;
    float angleSnap = 30;
    float speed = 5;

protected:
    void Update() override;
};

class Rotator : public Engine::Behaviour {
public:
    float xspeed = 0, yspeed = 0, zspeed = 0;
    bool unscaledTime = false;

protected:
    void Update() override;
};

/// Writes two float properties into an image's own copy of its material each frame.
class MaterialAnimatorHelper : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> targetImage;
    std::string _propertyOne;
    float _valueOne = 1;
    std::string _propertyTwo;
    float _valueTwo = 1;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Material* _targetMaterial = nullptr;
};

/// Drives a material property with the time since start.
class AnimatedMaterial : public Engine::Behaviour {
public:
    std::string MaterialProperty;
    Engine::Ref<Engine::Image> targetImage;
    float AnimationSpeed = 1;
    bool UnscaledTime = false;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Material* _targetMaterial = nullptr;
};

/// Sweeps material properties from 0 to 1, then pauses, over and over while enabled.
class MaterialAnimation : public Engine::Behaviour {
public:
    std::vector<std::string> MaterialProperties;
    Engine::Ref<Engine::Image> targetImage;
    float AnimationSpeed = 1;
    float AnimationPauseTime = 0;
    bool UnscaledTime = false;
    float Animated() const { return _animated; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    Engine::Task<void> Sweep();
    Engine::Material* _targetMaterial = nullptr;
    float _animated = 0;
};

/// Colours a quad's four vertices.
class GradientQuad : public Engine::Behaviour {
public:
    void UpdateColor(Engine::Color topLeft, Engine::Color topRight, Engine::Color downLeft, Engine::Color downRight);
    void ResetToBaseColor() { UpdateColor(topColor, topColor2, bottomColor, bottomColor2); }

    Engine::Color topColor{0, 0, 1, 1}, topColor2{0, 0, 1, 1};
    Engine::Color bottomColor = Engine::Color::white(), bottomColor2 = Engine::Color::white();
    Engine::Ref<Engine::MeshFilter> meshQuadComponent;

protected:
    void Awake() override;
};

/// Renders its camera once into a square texture.
class ScreenShootQuadCamera : public Engine::Behaviour {
public:
    ScreenShootQuadCamera();
    ~ScreenShootQuadCamera() override;
    Engine::Camera* Camera() const { return _camera.Get(); }
    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    Engine::Texture2D* TakeScreenShoot(int resolution);
    void ResetPreviewTexture();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Camera> _camera;
    std::unique_ptr<Engine::RenderTexture> _previewRenderTexture;
    std::unique_ptr<Engine::Texture2D> _previewTexture;
};

/// A box kept with the component: measured from the colliders or renderers below it, or placed
/// at the object, then grown and moved by fixed offsets from the first measure.
class BoundsHelper : public Engine::Behaviour {
public:
    void Setup();
    float Width() const;
    float Height() const;
    /// What an editor reset does.
    void ResetToDefaults();

    bool _autoBounds = false;
    Engine::Vector3 _centerShift;
    Engine::Vector3 _size;
    Engine::Bounds aabb;

protected:
    void Awake() override;

private:
    std::optional<Engine::Vector3> _prevSize;
    std::optional<Engine::Vector3> _prevCenter;
};

class FitCameraToBounds : public Engine::Behaviour {
public:
    void FitToBounds();
    void ResetToDefaults() { _distance = 0; }

    Engine::Ref<BoundsHelper> Bounds;
    float _distance = 0;
    float _defaultFov = 60;
    float _aspect = 0;

protected:
    void Awake() override;
    void Start() override { FitToBounds(); }

private:
    Engine::Ref<Engine::Camera> _camera;
};

/// Drifts its object against the device's tilt.
class ParallaxGyroscope : public Engine::Behaviour {
public:
    float _speed = 0.5f, _multyplierX = 1, _multyplierY = 1, _limitX = 0.25f, _limitY = 0.25f, _minAcceleration = 0.1f;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector3 startPosition, startAcceleration;
};

}  // namespace Tavrick::Components

namespace Game::Helpers {

/// Switches a screen-overlay canvas to render through a camera, then removes itself.
class SetCanvasCamera : public Engine::Behaviour {
public:
    float _planeDistance = 100;
    Engine::Ref<Engine::Camera> _camera;

protected:
    void Awake() override;
    void Start() override;
};

/// Shows sprite frames one after another on an image.
class UISpriteAnimationHelper : public Engine::Behaviour {
public:
    void StartAnimation();

    Engine::Ref<Engine::Image> _source;
    bool _loop = false;
    std::vector<Engine::Ref<Engine::Sprite>> _frames;
    bool _autoStart = true;
    float _delay = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _animation.Stop(); }

private:
    Engine::Task<void> Animate();
    Engine::RoutineHandle _animation;
};

}  // namespace Game::Helpers

namespace Tavrick::Game::Helpers {

/// Makes `_material` the shared material of every renderer below, once, when `_update` is set.
class SetSharedMaterial : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Material> _material;
    bool _update = false;

protected:
    void Update() override;
};

}  // namespace Tavrick::Game::Helpers
